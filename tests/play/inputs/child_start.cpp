/*
 * Forks, limits the child's memory, points its streams at files and replaces it with the driver
 * program, while the parent polls until it ends or the timeout passes. What the system reports
 * about that one child then fills the result.
 */
#include "play/inputs/child_start.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/files/file_helper.h"

ChildRun RunDriver(const std::vector<std::string>& arguments, const std::filesystem::path& script,
                   const std::filesystem::path& outputFile, std::int64_t addressSpace,
                   std::chrono::milliseconds timeout) {
  std::vector<std::string> words = {DRIVE_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  words.push_back(script.string());
  // Points into `words`, which must not change from here on. Built before the fork, so the child
  // allocates nothing.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // Set in the child, so the parent stays unbounded; the limit outlives execv.
    const rlimit limit{static_cast<rlim_t>(addressSpace), static_cast<rlim_t>(addressSpace)};
    setrlimit(RLIMIT_AS, &limit);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only if execv failed. _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  ChildRun run;
  int status = 0;
  rusage usage{};
  constexpr auto kPoll = std::chrono::milliseconds(5);
  while (wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() - started > timeout) {
      run.hung = true;
      kill(child, SIGKILL);
      // Waits without WNOHANG, so the killed child is reaped and its usage filled in.
      wait4(child, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(kPoll);
  }
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  constexpr std::int64_t kBytesPerUnit = 1024;
  // Linux reports the peak in kilobytes.
  run.peakBytes = static_cast<std::int64_t>(usage.ru_maxrss) * kBytesPerUnit;
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  constexpr std::size_t kShown = 600;
  const std::string output = FileHelper::ReadAllBytes(outputFile);
  run.output = output.size() > kShown ? "..." + output.substr(output.size() - kShown) : output;
  return run;
}
