/*
 * Starts a program with no input and both its outputs on one pipe, collects the text until the
 * pipe closes, then reaps the child and judges its status. Each call first takes a lease from a
 * count shared by the whole process, and waits while all cores are taken. The lease is held until
 * the call returns or throws.
 */
#include "baker/support/process.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "baker/support/parallel.h"
#include "baker/support/text.h"

namespace baker {
namespace {

/// Holds one of the cores for as long as it lives.
class CoreLease {
 public:
  CoreLease() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [] { return leased_ < CoreCount(); });
    ++leased_;
  }
  ~CoreLease() {
    const std::scoped_lock lock(mutex_);
    --leased_;
    returned_.notify_one();
  }

 private:
  static inline std::mutex mutex_;
  static inline std::condition_variable returned_;
  static inline unsigned leased_ = 0;
};

/// Answers 0, or the error number.
int Spawn(std::vector<std::string>& command, int output, pid_t& child) {
  std::vector<char*> arguments;
  // The pointers lead into `command`, so its words must stay unchanged until the spawn has
  // returned.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string ReadToEnd(int input) {
  std::string text;
  std::array<char, 4096> block;
  for (ssize_t count; (count = read(input, block.data(), block.size())) > 0;) text.append(block.data(), count);
  return text;
}

}  // namespace

std::string RunProgram(std::vector<std::string> command) {
  const CoreLease lease;
  std::array<int, 2> ends;
  // Without O_CLOEXEC, a program started by another thread would inherit the write end and hold
  // this pipe open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const auto [readEnd, writeEnd] = ends;

  pid_t child = 0;
  const int error = Spawn(command, writeEnd, child);
  // Reading ends only when no write end is left, so the parent's own copy must go before
  // ReadToEnd.
  close(writeEnd);
  // Drained before waitpid, because a child that fills the pipe blocks until someone reads.
  const std::string output = ReadToEnd(readEnd);
  close(readEnd);
  // Checked only now, so that both ends are closed after a failed start too.
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], Trim(output)));
  }
  return output;
}

}  // namespace baker
