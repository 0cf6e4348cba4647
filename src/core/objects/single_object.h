// The base of services that are plain objects, of which there is one per run.
#pragma once

#include <mutex>

#include "core/run_state.h"

/// T derives from SingleSysObj<T> and has a public constructor without parameters.
template <class T>
class SingleSysObj {
 public:
  SingleSysObj() = default;
  SingleSysObj(const SingleSysObj&) = delete;
  SingleSysObj& operator=(const SingleSysObj&) = delete;
  virtual ~SingleSysObj() = default;

  /// The instance, made on first use from any thread and destroyed by EndRun().
  static T& I() {
    static std::recursive_mutex mutex;
    const std::scoped_lock lock(mutex);
    T& instance = RunState<T>();
    if (SingleSysObj& base = instance; !base.initCalled_) {
      base.initCalled_ = true;
      base.Init();
    }
    return instance;
  }

 protected:
  /// Called once, even if it throws. Unlike the constructor it may use I().
  virtual void Init() {}

 private:
  bool initCalled_ = false;
};
