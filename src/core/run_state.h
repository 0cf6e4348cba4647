// State that lasts for one run of the game. Services keep theirs here rather than in statics, so that it is torn down
// in a known order at exit, and so that a test can end a run and start a fresh one.
#pragma once

namespace run_state_detail {
void AtEndOfRun(void (*release)());
}

/// The run's one T, made on first use. That first use must come from the main thread.
template <class T>
T& RunState() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    run_state_detail::AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Destroys all run state, newest first.
void EndRun();
