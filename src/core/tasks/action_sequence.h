// Actions that run one after the other on the wall clock, each after a wait of its own. All times are in milliseconds.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/helpers/fun_helper.h"

class ActionQuenceExecuter;

struct ActionQuenceItem {
  ActionQuenceItem(Callback<> action, std::int64_t waitTime, ExceptionHandler onException = {})
      : WaiteTime(waitTime), Action(std::move(action)), OnException(std::move(onException)) {}

  /// When the step became the current one, which is when its wait began.
  std::int64_t StartTime = 0;
  std::int64_t WaiteTime;
  Callback<> Action;
  bool IsStarted = false;
  ExceptionHandler OnException;
};

/// Held in a shared_ptr, which its executer shares.
class ActionQuence : public std::enable_shared_from_this<ActionQuence> {
 public:
  /// A sequence of one step, started if there is an executer.
  static std::shared_ptr<ActionQuence> Do(Callback<> action, std::int64_t waitTime, ActionQuenceExecuter* executer,
                                          ExceptionHandler onException = {});

  void AddAction(Callback<> action, std::int64_t waitTime, ExceptionHandler onException = {});
  void Start(ActionQuenceExecuter* executer);
  void Cancel() { isCancel_ = true; }
  /// Runs the current step if its wait is over, and answers whether the sequence is finished.
  bool Execte(std::int64_t nowTime, const ExceptionHandler& defaultException);

 private:
  std::deque<ActionQuenceItem> items_;  ///< A deque, because a step may add more while it runs.
  std::size_t nowExeuteIndex_ = 0;
  bool isCancel_ = false;
};

/// It has no timer: its owner calls Update().
class ActionQuenceExecuter {
 public:
  void AddQuence(std::shared_ptr<ActionQuence> quence);
  /// Advances every sequence by at most one step, newest first.
  void Update();

  /// For steps without a handler of their own.
  ExceptionHandler DefaultOnException;

 private:
  std::vector<std::shared_ptr<ActionQuence>> allQunece_;
};
