/*
 * Drives the scheduler once per late update and passes on what its items throw, while
 * MustExecuteSchudle() bypasses the item list with a routine.
 */
#include "framework/scheduling/scheduler.h"

#include "core/helpers/fun_helper.h"
#include "framework/config/logger.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"

namespace {

// Takes the action by value, since the coroutine outlives the call that starts it and a reference
// would dangle after the wait.
Routine RunAfter(Callback<> action, float time) {
  co_await Wait::Seconds(time);
  action();
}

}  // namespace

SchudleManger::SchudleManger() : Schudler([this](const std::exception& failure) { ReportFailure(failure); }) {}

void SchudleManger::MustExecuteSchudle(Callback<> action, float time) {
  StartRoutine(RunAfter(std::move(action), time));
}

void SchudleManger::OnLateUpdate() { Tick(FrameTime::UnscaledDelta()); }

void SchudleManger::ReportFailure(const std::exception& failure) const {
  if (ExceptionHandler) return FunHelper::SafeInvoke(ExceptionHandler, failure);
  CLoger::LogWarning(failure.what());
}
