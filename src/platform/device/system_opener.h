// Hands web and mail addresses to the desktop's opener, and tells when no program took one. The opener answers only
// once it has looked for a browser or a mail program, so it is watched over the frames that follow.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

/// Openers still running when the game quits are left to the system.
class SystemOpener {
 public:
  void Open(const std::string& url);
  /// Once a frame: reports each address that the opener could not hand to a program (Application::ReportUnopenedUrl).
  void Poll();
  /// An opener has yet to answer.
  bool IsWaiting() const { return !running_.empty(); }

 private:
  struct Running {
    pid_t pid;
    std::string url;
    double startedAt;
  };

  std::vector<Running> running_;
  std::vector<std::string> failed_;
};
