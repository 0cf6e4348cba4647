/*
 * Every function here first goes through AtTimeScale, which finds the skeleton and sets its speed,
 * and then works on its tracks. A time scale of 1 plays and 0 freezes. Repeating from a point
 * other than the start is done by RepeatingAnimation, which sets the animation anew each time it
 * completes.
 */
#include "ui/effects/skeleton_functions.h"

#include "core/helpers/fun_helper.h"

namespace SkeletonAnimPCF {
namespace {

/// The skeleton of `src`, set to that time scale.
Handle<SkeletonGraphic> AtTimeScale(const Handle<Node>& src, float timeScale) {
  const Handle<SkeletonGraphic> skeleton = src ? src->GetInTree<SkeletonGraphic>() : nullptr;
  if (skeleton) skeleton->timeScale = timeScale;
  return skeleton;
}

struct RepeatingAnimation {
  Handle<SkeletonGraphic> skeleton;
  std::string name;
  float loopStart;
  EntryAction action;
  int track;

  void RunFrom(float seconds) const {
    if (!skeleton) return;
    // Not looped, since the next run must begin at loopStart and not at 0. With a loopStart of 2,
    // the first run covers the whole animation and each later one skips its first 2 seconds.
    TrackEntry& entry = skeleton->SetAnimation(track, name, /*loop=*/false);
    entry.trackTime = seconds;
    // Captures a copy of the whole struct, because the one made in LoopPlaySkeletonAni is a
    // temporary that is gone when the animation completes. Each run adds this callback to its own
    // entry, which keeps the chain going.
    entry.onComplete.Add([*this] { RunFrom(loopStart); });
    // Last, since the action may replace the entry.
    FunHelper::SafeInvoke(action, entry);
  }
};

}  // namespace

void PlaySkeletonAni(const Handle<Node>& src, const std::string& name, bool isLoop, int trick) {
  // The scale of 1 also releases a skeleton that an earlier call has frozen.
  if (const auto skeleton = AtTimeScale(src, 1)) skeleton->SetAnimation(trick, name, isLoop);
}

void PlaySkeletonAni(const Handle<Node>& src, const std::string& name, const EntryAction& action, bool isLoop,
                     int trick) {
  if (const auto skeleton = AtTimeScale(src, 0)) {
    FunHelper::SafeInvoke(action, skeleton->SetAnimation(trick, name, isLoop));
  }
}

void LoopPlaySkeletonAni(const Handle<Node>& src, const std::string& name, float loopStart, const EntryAction& action,
                         int trick) {
  RepeatingAnimation{AtTimeScale(src, 0), name, loopStart, action, trick}.RunFrom(0);
}

void FreezeSkeleton(const Handle<Node>& src, bool isReset) {
  const auto skeleton = AtTimeScale(src, 0);
  // Track 0 may have no entry, in which case there is nothing to rewind and the skeleton is just
  // frozen.
  if (skeleton && isReset && skeleton->Current(0)) skeleton->Current(0)->trackTime = 0;
}

void StopSkeletonAni(const Handle<Node>& src, const std::string& name, bool) {
  if (const auto skeleton = AtTimeScale(src, 0)) skeleton->SetAnimation(0, name, /*loop=*/false);
}

}  // namespace SkeletonAnimPCF
