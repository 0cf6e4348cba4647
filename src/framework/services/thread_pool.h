// A small front to the process's worker threads.
#pragma once

#include <utility>

#include "core/objects/single_object.h"
#include "core/tasks/thread_helper.h"

class ThreadPoolManager : public SingleSysObj<ThreadPoolManager> {
 public:
  /// Has a worker call `callBack(state)`.
  template <class Function, class State>
  void DoThing(Function callBack, State state) {
    ThreadHelper::Spawn([callBack = std::move(callBack), state = std::move(state)] { callBack(state); });
  }

 protected:
  void Init() override { ThreadHelper::SetMaxThreads(kMaxThreads); }

 private:
  static constexpr int kMaxThreads = 5;
};
