/*
 * Keeps tasks in a deque and hands them, one per ExeTask() call, to the executer stored with each.
 * The shorter adding and inserting overloads end in the five-argument ones, where Find() picks the
 * place. A pause holds back one request, which Continue() replays.
 */
#include "core/tasks/task_sequence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/helpers/fun_helper.h"
#include "core/helpers/string_helper.h"

TaskQuence::Action::operator bool() const {
  return std::visit([](const auto& held) { return static_cast<bool>(held); }, static_cast<const variant&>(*this));
}

int TaskQuence::AddAnyTask(Action action, Executer executer) {
  return AddAnyTask(std::move(action), {}, kNoTask, std::move(executer), false);
}

int TaskQuence::AddAnyTask(Action action, int referenceId, Executer executer) {
  return AddAnyTask(std::move(action), {}, referenceId, std::move(executer), true);
}

int TaskQuence::AddAnyTask(Action action, const Action& reference, Executer executer) {
  return AddAnyTask(std::move(action), reference, kNoTask, std::move(executer), true);
}

int TaskQuence::AddAnyTask(Action action, const Action& reference, int referenceId, Executer executer, bool isForce) {
  if (!action) return kNoTask;
  const auto found = Find(reference, referenceId, isForce);
  // With ids 1, 2, 3 in the chain, adding after 1 gives 1, 4, 2, 3. Find() has already thrown if a
  // required reference is missing, so such a call changes nothing and uses up no id.
  taskList_.insert(found == taskList_.end() ? found : found + 1,
                   {++actionNowId_, std::move(action), std::move(executer)});
  return actionNowId_;
}

int TaskQuence::InsertAnyTask(Action action, Executer executer) {
  return InsertAnyTask(std::move(action), {}, kNoTask, std::move(executer), false);
}

int TaskQuence::InsertAnyTask(Action action, int referenceId, Executer executer) {
  return InsertAnyTask(std::move(action), {}, referenceId, std::move(executer), true);
}

int TaskQuence::InsertAnyTask(Action action, const Action& reference, Executer executer) {
  return InsertAnyTask(std::move(action), reference, kNoTask, std::move(executer), true);
}

int TaskQuence::InsertAnyTask(Action action, const Action& reference, int referenceId, Executer executer,
                              bool isForce) {
  if (!action) return kNoTask;
  const auto found = Find(reference, referenceId, isForce);
  // Without a reference the task goes to the head, so several such calls in a row run in reverse
  // order.
  taskList_.insert(found == taskList_.end() ? taskList_.begin() : found,
                   {++actionNowId_, std::move(action), std::move(executer)});
  return actionNowId_;
}

void TaskQuence::ExeTask(const Action& reference, int referenceId, bool isForce) {
  if (!canExecute_) {
    // The reference is looked up only on Continue(), so a wrong one throws there and not here.
    if (!continueInfo_) continueInfo_ = Request{reference, referenceId, isForce};
    return;
  }
  // The task may well let go of the last other reference to its chain.
  const auto keepAlive = weak_from_this().lock();
  // With ids 1, 2, 3, naming 3 drops 1 and 2. No match must drop nothing, as erasing up to end()
  // would empty the chain.
  if (const auto found = Find(reference, referenceId, isForce); found != taskList_.end()) {
    taskList_.erase(taskList_.begin(), found);
  }
  if (taskList_.empty()) return;
  // Taken off the chain before it runs, because the task may add to the chain, clear it or call
  // ExeTask() itself.
  const Task task = std::move(taskList_.front());
  taskList_.pop_front();
  FunHelper::SafeInvoke(task.executer, task.action);
}

Callback<> TaskQuence::Next() {
  return Guard(this, [this, keepAlive = weak_from_this().lock()] { ExeTask(); });
}

void TaskQuence::RemoveTask(int actionId) {
  std::erase_if(taskList_, [&](const Task& task) { return task.id == actionId; });
}

void TaskQuence::RemoveTask(const Action& action) {
  // Captured by copy: the argument may refer to an action inside taskList_, whose elements move
  // during the erasing.
  std::erase_if(taskList_, [action](const Task& task) { return task.action == action; });
}

void TaskQuence::Pause() {
  canExecute_ = false;
  continueInfo_.reset();
}

void TaskQuence::Continue() {
  // Set first, or ExeTask() would store the request again instead of running it.
  canExecute_ = true;
  // Forgotten before it runs, so that a task which pauses the chain again can leave a request of its own.
  if (const auto request = std::exchange(continueInfo_, std::nullopt)) {
    ExeTask(request->reference, request->referenceId, request->isForce);
  }
}

std::deque<TaskQuence::Task>::iterator TaskQuence::Find(const Action& reference, int referenceId, bool isForce) {
  // An empty reference with kNoTask matches nothing, since ids start at 1 and empty actions are
  // refused.
  const auto found = std::ranges::find_if(
      taskList_, [&](const Task& task) { return task.id == referenceId || task.action == reference; });
  if (found == taskList_.end() && isForce) {
    throw std::invalid_argument(
        StringHelper::Format("reference:{0} or referenceId:{1} not find!", reference ? "action" : "", referenceId));
  }
  return found;
}

void TaskQuence::InnerExecuter(const Action& action) {
  if (const auto* plain = std::get_if<Callback<>>(&action)) {
    (*plain)();
  } else if (const auto* withChain = std::get_if<Callback<TaskQuence&>>(&action)) {
    (*withChain)(*this);
  } else {
    throw std::invalid_argument("ExeTask Fail, use a executer!");
  }
}
