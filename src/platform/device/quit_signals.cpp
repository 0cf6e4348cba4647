#include "platform/device/quit_signals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> hasArrived = false;
static_assert(std::atomic<bool>::is_always_lock_free, "A signal handler may touch nothing that locks");

}  // namespace

void QuitSignals::Catch() {
  struct sigaction action {};
  action.sa_handler = [](int) { hasArrived = true; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A game that was started to outlast its terminal still does.
  if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
  // A peer that hangs up, or a limit on the size of files, must fail one write, not end the game unsaved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignals::HasArrived() { return hasArrived; }
