// The machinery behind Tween: what keeps time, repeats and calls back. Game code uses tweens.h instead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/tween.h"

/// Something that plays for a while: a delay, then one or more cycles.
class Timeline {
 public:
  explicit Timeline(Handle<const Tracked> owner) : owner_(std::move(owner)) {}
  virtual ~Timeline() = default;

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;
  /// A step is driven by its sequence rather than by the frame.
  bool isStep = false;
  Callback<> onUpdate;
  std::vector<Callback<>> onEnd;

  const Tracked* Owner() const { return owner_.Get(); }
  bool IsRunning() const { return state_ == State::Running && owner_; }
  bool IsEndless() const { return loops < 0; }
  /// Counts one cycle for an endless loop.
  double Duration() const;

  void Advance(float seconds) { PlayTo(elapsed_ + seconds); }
  /// Plays forward to `time`, running the callbacks on the way.
  void PlayTo(double time);
  /// Shows how things stood at `time`, which has been played before, and runs no end callbacks.
  void Recall(double time);
  /// Makes a step that has ended ready to play again, from the same start values.
  void Rearm();
  void Complete();
  /// Also lets go of the callbacks, which may hold this very tween.
  virtual void Kill();

 protected:
  /// Frame times are sums of floats; a moment this close counts as reached.
  static constexpr double kTolerance = 1e-4;

  virtual double CycleSeconds() const = 0;
  virtual void PlayCycleTo(double time) = 0;
  virtual void RecallCycle(double time) = 0;
  virtual void RearmCycle() {}
  bool IsKilled() const { return state_ == State::Killed || !owner_; }

 private:
  enum class State { Running, Ended, Killed };
  struct Moment {
    int cycle;
    double time;
  };

  Moment MomentAt(double time) const;
  bool RunsBackward(int cycle) const { return loopMode == LoopMode::Yoyo && cycle % 2 == 1; }
  void PlayCurrentCycleTo(double time);
  void End();

  Handle<const Tracked> owner_;
  State state_ = State::Running;
  double elapsed_ = 0;
  int cycle_ = 0;
  bool completing_ = false;
};

/// Changes one thing over a fixed time.
class ChangeTimeline final : public Timeline {
 public:
  /// Takes the eased progress, from 0 to 1.
  using Change = Callback<float>;
  /// Reads the start values, at the moment the change begins.
  using Begin = std::function<Change()>;

  ChangeTimeline(Handle<const Tracked> target, float seconds, Begin begin);

  void Kill() override;

 private:
  double CycleSeconds() const override { return seconds_; }
  void PlayCycleTo(double time) override;
  void RecallCycle(double time) override;

  double seconds_;
  Begin begin_;
  Change change_;
};

/// Plays other timelines, each from its own start time.
class SequenceTimeline final : public Timeline {
 public:
  using Timeline::Timeline;

  /// Adds a pause at the end, and makes its start the time at which steps join.
  void AppendPause(float seconds);
  double JoinTime() const { return joinTime_; }
  void Add(double start, std::shared_ptr<Timeline> timeline);

  void Kill() override;

 private:
  struct Step {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  double CycleSeconds() const override { return seconds_; }
  void PlayCycleTo(double time) override;
  void RecallCycle(double time) override;
  void RearmCycle() override;

  std::vector<Step> steps_;  // By start time, then in the order added.
  double seconds_ = 0;
  double joinTime_ = 0;
};
