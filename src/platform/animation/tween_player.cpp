/*
 * Keeps the running timelines and moves them on by the frame's time, looping over a copy of the
 * list because callbacks may add to it meanwhile.
 */
#include "platform/animation/tween_player.h"

#include <algorithm>
#include <iterator>

#include "core/run_state.h"
#include "platform/animation/timeline.h"
#include "platform/scene/frame_time.h"

TweenPlayer& TweenPlayer::I() { return RunState<TweenPlayer>(); }

TweenPlayer::~TweenPlayer() {
  for (const auto& timeline : Snapshot()) timeline->Kill();
}

std::vector<std::shared_ptr<Timeline>> TweenPlayer::Snapshot() const {
  std::vector<std::shared_ptr<Timeline>> snapshot;
  std::ranges::copy_if(timelines_, std::back_inserter(snapshot), [](const auto& entry) { return !entry->isStep; });
  return snapshot;
}

void TweenPlayer::Advance() {
  for (const auto& timeline : Snapshot()) {
    timeline->Advance(timeline->unscaled ? FrameTime::UnscaledDelta() : FrameTime::Delta());
    // An ended tween must let go of its callbacks, since one that holds the tween's own handle
    // would keep it alive.
    if (!timeline->IsRunning()) timeline->Kill();
  }
  // Steps leave this list but live on in their sequence.
  std::erase_if(timelines_, [](const auto& timeline) { return timeline->isStep || !timeline->IsRunning(); });
}
