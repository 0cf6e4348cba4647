/*
 * Builds the chainable handles that set up a timeline and hand it to the TweenPlayer, which moves
 * it on with the frame. The setters do nothing on an empty handle, so a chain needs no null
 * checks. A sequence is itself a tween, and its steps are tweens that were started like any other
 * before they were added.
 */
#include "platform/animation/tween.h"

#include <algorithm>

#include "platform/animation/timeline.h"
#include "platform/animation/tween_player.h"

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) { TweenPlayer::I().Add(timeline_); }

Tween& Tween::Ease(::Ease ease) {
  if (timeline_) timeline_->ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (timeline_) timeline_->delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
  if (timeline_) {
    // Zero counts as one cycle; a negative count passes through and makes the loop endless.
    timeline_->loops = count == 0 ? 1 : count;
    timeline_->loopMode = mode;
  }
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  if (timeline_) timeline_->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
  if (timeline_) timeline_->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::Then(Callback<> callback) {
  if (timeline_) timeline_->onEnd.push_back(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return timeline_ && timeline_->IsRunning(); }

float Tween::Duration() const { return timeline_ ? static_cast<float>(timeline_->Duration()) : 0; }

// Both work on a copy of the pointer, since a callback may overwrite or free this handle.
void Tween::Kill() {
  if (const auto timeline = timeline_) timeline->Kill();
}

void Tween::Complete() {
  if (const auto timeline = timeline_) timeline->Complete();
}

TweenSequence::TweenSequence(Handle<const Tracked> owner)
    : Tween(std::make_shared<SequenceTimeline>(std::move(owner))) {}

// The cast is unchecked and relies on the constructor above, which gives a sequence this kind of
// timeline.
SequenceTimeline* TweenSequence::Steps() const { return static_cast<SequenceTimeline*>(timeline_.get()); }

// The pause of no length moves the join time to the present end. After a single step of 1 s,
// Append starts its tween at 1, and a Join that follows starts at 1 too.
TweenSequence& TweenSequence::Append(const Tween& tween) { return Wait(0).Join(tween); }

TweenSequence& TweenSequence::Join(const Tween& tween) {
  if (Steps() && tween.timeline_) Steps()->Add(Steps()->JoinTime(), tween.timeline_);
  return *this;
}

TweenSequence& TweenSequence::Insert(float seconds, const Tween& tween) {
  if (Steps() && tween.timeline_) Steps()->Add(std::max(seconds, 0.f), tween.timeline_);
  return *this;
}

TweenSequence& TweenSequence::Wait(float seconds) {
  if (Steps()) Steps()->AppendPause(seconds);
  return *this;
}

TweenSequence& TweenSequence::Call(Callback<> callback) {
  // An empty sequence takes no time, so its end is the moment of the call.
  return Steps() ? Append(TweenSequence(Steps()->Owner()).Then(std::move(callback))) : *this;
}
