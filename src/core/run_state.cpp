#include "core/run_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void run_state_detail::AtEndOfRun(void (*release)()) { Releases().push_back(release); }

void EndRun() {
  // A destructor may bring other state back to life; that is appended and released in turn.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}
