/*
 * Adds captives to the walking figure. A daub first places the pictures it needs and joins the
 * animation queue if it rescues anyone; when its turn comes, the queued task walks the hero to
 * each captive and appends the room's own release.
 */
#include "rooms/views/rescue_view.h"

namespace rooms {

void RescueView::DoNodeSelectSpecilAction(const DaubResult& result) {
  if (result->Node->NodeSpecilType == kRescueHero) {
    Figure();
  } else if (IsSpecial(*result->Node)) {
    CaptiveOn(CellOf(*result));
  }
  // Must come before the base call, which starts the queue.
  if (!RescuesOf(*result).empty()) nodeSelectAnimationResults.push_back(result);
  WalkingView::DoNodeSelectSpecilAction(result);
}

void RescueView::AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) {
  sequence.Wait(kPauseSeconds);
  for (const Rescue& rescue : RescuesOf(*result)) {
    AddWalk(sequence, *result, rescue.route);
    if (rescue.captive->NodeSpecilType == kRescueGirl) sequence.Call([this] { CelebrateInStrip(); });
    AddRelease(sequence, *BingoNodeToGridNode(*rescue.captive));
  }
}

Handle<Node>& RescueView::CaptiveOn(const BingoGridNode& cell) {
  // The lookup inserts an empty handle for a new cell, which the next line fills. Map entries stay
  // put, so the returned reference outlives later insertions.
  Handle<Node>& picture = captives_[&cell];
  if (!picture) picture = PlaceCaptive(cell);
  return picture;
}

}  // namespace rooms
