/*
 * Runs tweens and sequences of them from an elapsed time that the caller supplies. PlayTo goes
 * forward through the cycles and raises callbacks; Recall merely shows the state at a moment,
 * leaving the timeline's own progress alone. A ChangeTimeline turns time into eased progress for
 * one change, while a SequenceTimeline hands its time on to its steps, less their start. Kill is
 * final: neither PlayTo, Recall nor Rearm revives a killed timeline.
 */
#include "platform/animation/timeline.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/scene/log.h"

namespace {
constexpr std::string_view kWhere = "a tween";
}

double Timeline::Duration() const { return delay + CycleSeconds() * std::max(loops, 1); }

Timeline::Moment Timeline::MomentAt(double time) const {
  const double length = CycleSeconds();
  // Without a length there is nothing to divide by, so a finite timeline goes straight to its last
  // cycle.
  if (length <= 0) return {IsEndless() ? 0 : loops - 1, 0};
  // The end belongs to the last cycle, not to one beyond it: three cycles of 2 seconds give {2, 2}
  // at second 6, where the division below would give {3, 0}.
  if (!IsEndless() && time + kTolerance >= Duration()) return {loops - 1, length};
  const double played = std::max(time - delay, 0.0);
  const int cycle = static_cast<int>(played / length);
  return {cycle, played - cycle * length};
}

// Any callback may kill or complete this timeline, hence the check after each thing that can run one.
void Timeline::PlayTo(double time) {
  if (!IsRunning()) return;
  elapsed_ = time;
  if (time + kTolerance < delay) return;

  const Moment moment = MomentAt(time);
  // Finishes the cycles that a long frame has jumped over, so that their steps still run. A
  // forward cycle then starts from rewound, rearmed steps; a backward one starts from the end
  // state as it stands.
  while (cycle_ < moment.cycle) {
    PlayCurrentCycleTo(CycleSeconds());
    if (!IsRunning()) return;
    if (!RunsBackward(++cycle_)) {
      RecallCycle(0);
      RearmCycle();
    }
  }
  PlayCurrentCycleTo(moment.time);
  if (IsRunning()) Log::Protect(kWhere, onUpdate);
  if (IsRunning() && !IsEndless() && time + kTolerance >= Duration()) End();
}

void Timeline::PlayCurrentCycleTo(double time) {
  if (RunsBackward(cycle_)) {
    // Going back uses RecallCycle, so the steps' own onUpdate and onEnd stay silent. Half a second
    // into a backward cycle of 2 shows second 1.5.
    RecallCycle(CycleSeconds() - time);
  } else {
    PlayCycleTo(time);
  }
}

void Timeline::Recall(double time) {
  if (IsKilled()) return;
  const Moment moment = MomentAt(time);
  RecallCycle(RunsBackward(moment.cycle) ? CycleSeconds() - moment.time : moment.time);
}

// Lets a step that has ended run again in the next cycle of its sequence.
void Timeline::Rearm() {
  if (IsKilled()) return;
  state_ = State::Running;
  cycle_ = 0;
  RearmCycle();
}

void Timeline::Complete() {
  // The flag stops a tween that completes itself from its own update from doing so for ever.
  if (IsEndless() || std::exchange(completing_, true)) return;
  PlayTo(Duration());
  completing_ = false;
}

void Timeline::End() {
  state_ = State::Ended;
  // Loops over a copy, because a callback may call Kill, which clears onEnd.
  for (const auto callbacks = onEnd; const Callback<>& callback : callbacks) {
    if (owner_) Log::Protect(kWhere, callback);
  }
}

void Timeline::Kill() {
  state_ = State::Killed;
  onUpdate = nullptr;
  onEnd.clear();
}

ChangeTimeline::ChangeTimeline(Handle<const Tracked> target, float seconds, Begin begin)
    : Timeline(std::move(target)), seconds_(std::max(seconds, 0.f)), begin_(std::move(begin)) {}

void ChangeTimeline::Kill() {
  Timeline::Kill();
  begin_ = nullptr;
  change_ = nullptr;
}

void ChangeTimeline::PlayCycleTo(double time) {
  // Runs once, when the change first plays and not when it is built, so it can start from what
  // earlier steps have left. Later cycles reuse change_.
  if (begin_) Log::Protect(kWhere, [this] { change_ = std::exchange(begin_, nullptr)(); });
  RecallCycle(time);
}

void ChangeTimeline::RecallCycle(double time) {
  const float progress = seconds_ > 0 ? Eased(ease, static_cast<float>(time / seconds_)) : 1;
  Log::Protect(kWhere, [&] { change_(progress); });
}

void SequenceTimeline::AppendPause(float seconds) {
  joinTime_ = seconds_;
  seconds_ += std::max(seconds, 0.f);
}

void SequenceTimeline::Add(double start, std::shared_ptr<Timeline> timeline) {
  timeline->isStep = true;
  // The step's duration is read once, here; a delay or loop count set on it afterwards does not
  // lengthen the sequence.
  seconds_ = std::max(seconds_, start + timeline->Duration());
  // Keeps the steps sorted by start, and those with equal starts in the order they were added.
  // PlayCycleTo depends on this when it stops at the first step not yet due.
  steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(timeline)});
}

void SequenceTimeline::Kill() {
  Timeline::Kill();
  for (const Step& step : std::exchange(steps_, {})) step.timeline->Kill();
}

// By index and by copy, since a callback may add steps or kill the sequence.
void SequenceTimeline::PlayCycleTo(double time) {
  for (std::size_t i = 0; i < steps_.size() && IsRunning(); ++i) {
    const Step step = steps_[i];
    if (step.start > time + kTolerance) break;
    step.timeline->PlayTo(time - step.start);
  }
}

// The steps still ahead are undone last to first, so that the earliest start value is the one that stays.
void SequenceTimeline::RecallCycle(double time) {
  // Suppose one step moves x from 0 to 10 and the next from 10 to 20. Rewinding to 0 sets 10 and
  // then 0; the opposite order would leave 10.
  const std::vector<Step> steps = steps_;
  for (const Step& step : steps | std::views::reverse) {
    if (step.start >= time) step.timeline->Recall(0);
  }
  // Steps already begun follow in order of start, so where two set the same thing the later one
  // prevails, as in forward play.
  for (const Step& step : steps) {
    if (step.start < time) step.timeline->Recall(time - step.start);
  }
}

void SequenceTimeline::RearmCycle() {
  for (const Step& step : steps_) step.timeline->Rearm();
}
