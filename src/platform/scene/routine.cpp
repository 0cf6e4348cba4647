/*
 * Advances a coroutine by one step per call, inner routines first, and frees its frame at the end.
 */
#include "platform/scene/routine.h"

#include "platform/scene/frame_time.h"

Wait Wait::Seconds(float scaledSeconds) {
  return Until([end = FrameTime::Now() + scaledSeconds] { return FrameTime::Now() >= end; });
}

Wait Wait::RealSeconds(float seconds) {
  return Until([end = FrameTime::Real() + seconds] { return FrameTime::Real() >= end; });
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

bool Routine::Step() {
  promise_type& promise = coroutine_.promise();
  // An empty condition, as from NextFrame(), holds nothing back: having returned to the caller was
  // the whole wait.
  if (promise.wait.isOver && !promise.wait.isOver()) return true;
  promise.wait = {};

  // An inner routine begins, and hands back, without a frame in between.
  do {
    if (promise.inner && promise.inner->Step()) return true;
    promise.inner.reset();
    coroutine_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
  } while (promise.inner);
  return !coroutine_.done();
}
