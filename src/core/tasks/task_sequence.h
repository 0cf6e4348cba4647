// A chain of steps for flows that wait on animations and dialogs. Nothing ticks it: each task, once its work is done,
// calls ExeTask() to start the next.
#pragma once

#include <any>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "core/callback.h"

/// A chain that outlives the function that builds it is held in a shared_ptr, and Next() then keeps it alive.
class TaskQuence : public Tracked, public std::enable_shared_from_this<TaskQuence> {
 public:
  static constexpr int kNoTask = -1;

  /// What a task runs: a callback, a callback that takes the chain, or a shared object for a caller's own executer.
  class Action : public std::variant<std::shared_ptr<void>, Callback<>, Callback<TaskQuence&>> {
   public:
    using variant::variant;
    Action(std::nullptr_t) {}
    explicit operator bool() const;
  };
  using Executer = Callback<const Action&>;

  struct Task {
    int id;
    Action action;
    Executer executer;
  };

  TaskQuence() = default;
  explicit TaskQuence(std::any state) : State(std::move(state)) {}

  /// Adding puts a task at the end or right after another; inserting puts it at the head or right before another.
  /// Both answer the new task's id, or kNoTask for an empty action, and throw when the other task is not there.
  int AddTask(Action action) { return AddAnyTask(std::move(action), OwnExecuter()); }
  int AddTask(Action action, int referenceId) { return AddAnyTask(std::move(action), referenceId, OwnExecuter()); }
  int AddTask(Action action, const Action& reference) {
    return AddAnyTask(std::move(action), reference, OwnExecuter());
  }
  int AddAnyTask(Action action, Executer executer);
  int AddAnyTask(Action action, int referenceId, Executer executer);
  int AddAnyTask(Action action, const Action& reference, Executer executer);
  int AddAnyTask(Action action, const Action& reference, int referenceId, Executer executer, bool isForce);

  int InsertTask(Action action) { return InsertAnyTask(std::move(action), OwnExecuter()); }
  int InsertTask(Action action, int referenceId) {
    return InsertAnyTask(std::move(action), referenceId, OwnExecuter());
  }
  int InsertTask(Action action, const Action& reference) {
    return InsertAnyTask(std::move(action), reference, OwnExecuter());
  }
  int InsertAnyTask(Action action, Executer executer);
  int InsertAnyTask(Action action, int referenceId, Executer executer);
  int InsertAnyTask(Action action, const Action& reference, Executer executer);
  int InsertAnyTask(Action action, const Action& reference, int referenceId, Executer executer, bool isForce);

  /// Takes the first task off the chain and runs it. What it throws goes to the exception sink, and the chain waits.
  void ExeTask() { ExeTask({}, kNoTask, false); }
  /// These first drop the tasks before the one named.
  void ExeTask(int referenceId) { ExeTask({}, referenceId, true); }
  void ExeTask(const Action& reference) { ExeTask(reference, kNoTask, true); }
  void ExeTask(const Action& reference, int referenceId, bool isForce);
  /// A callback that calls ExeTask(), to hand to a tween or a delay. It shares the ownership of a shared chain, and
  /// does nothing once any other chain is gone.
  Callback<> Next();

  void ClearnTask() { taskList_.clear(); }
  void RemoveTask(int actionId);
  void RemoveTask(const Action& action);
  /// Already true while the last task runs.
  bool TaskIsFinish() const { return taskList_.empty(); }
  const std::deque<Task>& TaskList() const { return taskList_; }

  /// While paused, the first ExeTask() is remembered for Continue() and later ones are ignored.
  void Pause();
  void Continue();
  bool CanExecute() const { return canExecute_; }

  /// Whatever the chain's creator wants its tasks to see.
  std::any State;

 private:
  struct Request {
    Action reference;
    int referenceId;
    bool isForce;
  };

  std::deque<Task>::iterator Find(const Action& reference, int referenceId, bool isForce);
  Executer OwnExecuter() { return Bind(this, &TaskQuence::InnerExecuter); }
  void InnerExecuter(const Action& action);

  bool canExecute_ = true;
  std::deque<Task> taskList_;
  std::optional<Request> continueInfo_;
  int actionNowId_ = 0;
};
