/*
 * Runs queued actions by polling the clock. Update() reads the time once and offers it to each
 * listed sequence, which runs its current step if that is due. A sequence that reports itself
 * finished leaves the list.
 */
#include "core/tasks/action_sequence.h"

#include <ranges>

#include "core/time/time_helper.h"

std::shared_ptr<ActionQuence> ActionQuence::Do(Callback<> action, std::int64_t waitTime, ActionQuenceExecuter* executer,
                                               ExceptionHandler onException) {
  auto sequence = std::make_shared<ActionQuence>();
  sequence->AddAction(std::move(action), waitTime, std::move(onException));
  sequence->Start(executer);
  return sequence;
}

void ActionQuence::AddAction(Callback<> action, std::int64_t waitTime, ExceptionHandler onException) {
  items_.emplace_back(std::move(action), waitTime, std::move(onException));
}

void ActionQuence::Start(ActionQuenceExecuter* executer) {
  if (executer) executer->AddQuence(shared_from_this());
}

bool ActionQuence::Execte(std::int64_t nowTime, const ExceptionHandler& defaultException) {
  if (isCancel_ || nowExeuteIndex_ >= items_.size()) return true;
  ActionQuenceItem& step = items_[nowExeuteIndex_];
  // The wait counts from the first poll that sees the step: polled every 30 ms from 0, a 100 ms
  // step runs at 120.
  if (!step.IsStarted) {
    step.IsStarted = true;
    step.StartTime = nowTime;
  }
  if (nowTime - step.StartTime < step.WaiteTime) return false;
  FunHelper::Try(step.Action, step.OnException ? step.OnException : defaultException);
  // The size is read after the action, so steps that it added keep the sequence going.
  return ++nowExeuteIndex_ >= items_.size();
}

void ActionQuenceExecuter::AddQuence(std::shared_ptr<ActionQuence> quence) {
  if (quence) allQunece_.push_back(std::move(quence));
}

void ActionQuenceExecuter::Update() {
  const std::int64_t now = TimeHelper::NowMillisecond();
  // A copy, because an action may start another sequence, which then waits for the next Update().
  const auto running = allQunece_;
  for (const auto& sequence : running | std::views::reverse) {
    if (sequence->Execte(now, DefaultOnException)) std::erase(allQunece_, sequence);
  }
}
