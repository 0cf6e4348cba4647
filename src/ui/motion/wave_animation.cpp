/*
 * Runs a wave as one main sequence that starts a separate hop for each child, so that hops can
 * overlap. isPlayFisish_ stays true during a delay and turns false when the wave starts; the end
 * of the sequence or Stop() sets it back.
 */
#include "ui/motion/wave_animation.h"

#include <utility>

#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

namespace {
constexpr float kRestSeconds = 1;
}  // namespace

void WaveAnimation::Describe(Properties& properties) {
  properties("height", height);
  properties("moveUseTime", moveUseTime);
  properties("waveSpeed", waveSpeed);
  properties("isAutoPlay", isAutoPlay);
  properties("playDelay", playDelay);
  properties("isLoop", isLoop);
}

void WaveAnimation::OnAwake() {
  for (const Handle<Node>& child : OwnerNode().Children()) childs_.push_back({child, child->LocalPosition()});
}

void WaveAnimation::OnStart() {
  if (isAutoPlay) ScheduleWave();
}

void WaveAnimation::Play() {
  if (isPlayFisish_) playDelay > 0 ? ScheduleWave() : StartWave();
}

void WaveAnimation::ScheduleWave() {
  SchudleManger::I().Schudle(Bind(this, &WaveAnimation::StartWave), playDelay, this);
}

void WaveAnimation::StartWave() {
  // Two calls of Play() during a delay may both lead here; the second finds the flag false and
  // does nothing.
  if (!std::exchange(isPlayFisish_, false)) return;
  mainQuence_ = Tweens::Sequence(this);
  for (std::size_t i = 0; i < childs_.size(); ++i) mainQuence_.Wait(waveSpeed).Call([this, i] { Hop(childs_[i]); });
  // Counted from the last hop's start. With four children and the default times, that hop starts
  // at 0.6 s and lands at 1.2 s, and this wait of 2.2 s ends the wave at 2.8 s.
  mainQuence_.Wait(waveSpeed * static_cast<float>(childs_.size()) + 2 * moveUseTime + kRestSeconds).Then([this] {
    isPlayFisish_ = true;
    if (isLoop) Play();
  });
}

void WaveAnimation::Hop(Hopper& child) {
  child.hop = Tweens::Sequence(this)
                  .Append(Tweens::MoveY(child.node, height, moveUseTime))
                  .Append(Tweens::MoveY(child.node, 0, moveUseTime));
}

void WaveAnimation::Stop() {
  // Also cancels a wave that is still in its delay.
  SchudleManger::I().UnSchudle(Bind(this, &WaveAnimation::StartWave));
  mainQuence_.Kill();
  for (Hopper& child : childs_) {
    child.hop.Kill();
    if (child.node) child.node->SetLocalPosition(child.startPos);
  }
  isPlayFisish_ = true;
}
