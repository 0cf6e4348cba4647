#include "core/run_state.h"

#include <mutex>
#include <vector>

namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void run_state_detail::AtEndOfRun(void (*release)()) {
  // A worker may be the first to ask for a singleton.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  Releases().push_back(release);
}

void EndRun() {
  // A destructor may bring other state back to life; that is appended and released in turn.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}
