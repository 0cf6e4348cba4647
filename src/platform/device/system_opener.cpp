#include "platform/device/system_opener.h"

#include <chrono>
#include <cstring>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/device/application.h"
#include "platform/scene/log.h"

extern char** environ;

namespace {

/// An opener that has not failed by then has started a program, which it may wait for until the player closes it.
constexpr double kAnswerSeconds = 10;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void SystemOpener::Open(const std::string& url) {
  const char* opener = "xdg-open";
  std::string address = url;
  char* arguments[] = {const_cast<char*>(opener), address.data(), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, opener, nullptr, nullptr, arguments, environ); error != 0) {
    Log::Info(std::string("Cannot start ") + opener + ": " + std::strerror(error));
    failed_.push_back(url);
    return;
  }
  running_.push_back({pid, url, Now()});
}

void SystemOpener::Poll() {
  std::erase_if(running_, [this](const Running& opener) {
    int status = 0;
    const pid_t answered = waitpid(opener.pid, &status, WNOHANG);
    if (answered == 0) return false;
    // Gone without a word, as when the system reaps children by itself: taken to have opened it.
    if (answered != opener.pid) return true;
    const bool isOpened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!isOpened && Now() - opener.startedAt < kAnswerSeconds) failed_.push_back(opener.url);
    return true;
  });
  for (const std::string& url : std::exchange(failed_, {})) Application::ReportUnopenedUrl(url);
}
