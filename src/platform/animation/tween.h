// Handles to running tweens and sequences, which the functions of tweens.h start. A tween runs whether or not its
// handle is kept; a kept handle stays safe to use after the tween has ended, and so does an empty one.
#pragma once

#include <memory>

#include "core/callback.h"
#include "platform/animation/ease.h"

class SequenceTimeline;
class Timeline;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

class Tween {
 public:
  Tween() = default;
  /// Starts the timeline.
  explicit Tween(std::shared_ptr<Timeline> timeline);

  /// OutQuad unless set. A sequence has no ease of its own.
  Tween& Ease(::Ease ease);
  Tween& Delay(float seconds);
  /// Plays `count` times in all, or kLoopForever. Each leg of a yoyo counts as one.
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  /// Follows unscaled time. Steps of a sequence follow the sequence's clock.
  Tween& Unscaled(bool unscaled = true);
  /// Runs after each change that the tween makes.
  Tween& OnUpdate(Callback<> callback);
  /// Runs at the end, after those added before it; never once the tween is killed or its target is gone.
  Tween& Then(Callback<> callback);

  /// True from its making until it ends, is killed or loses its target.
  bool IsRunning() const;
  /// Seconds from start to end, delay and loops included.
  float Duration() const;
  /// Stops where it is and calls nothing.
  void Kill();
  /// Jumps to the end, running the callbacks on the way. An endless loop has no end and goes on.
  void Complete();

 protected:
  friend class TweenSequence;

  std::shared_ptr<Timeline> timeline_;
};

/// Tweens, pauses and calls on one time line. A step whose target has gone is skipped and keeps its time.
/// Set a tween's delay and loops before adding it, and the sequence's own (Then, Loops, Unscaled) last in a chain.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  explicit TweenSequence(Handle<const Tracked> owner);

  /// Starts `tween` when everything added so far has ended.
  TweenSequence& Append(const Tween& tween);
  /// Starts `tween` together with the step, call or pause appended last.
  TweenSequence& Join(const Tween& tween);
  /// Starts `tween` that many seconds into the sequence.
  TweenSequence& Insert(float seconds, const Tween& tween);
  TweenSequence& Wait(float seconds);
  TweenSequence& Call(Callback<> callback);

 private:
  SequenceTimeline* Steps() const;
};
