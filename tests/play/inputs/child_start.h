// Runs the game through bingo-drive in a process of its own, under a bound on its address space, and measures what
// the run cost: as a player's machine would see a start, and so that a crash or a hang ends only that process.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ChildRun {
  /// The exit status, or the signal that ended the run.
  int status = 0;
  int signal = 0;
  /// Killed when it had not ended in time.
  bool hung = false;
  double seconds = 0;
  std::int64_t peakBytes = 0;
  /// The end of what it wrote.
  std::string output;
};

/// Runs bingo-drive with `arguments` and then the file `script`, with at most `addressSpace` bytes of address space,
/// and kills it after `timeout`. Its output goes to `outputFile`.
ChildRun RunDriver(const std::vector<std::string>& arguments, const std::filesystem::path& script,
                   const std::filesystem::path& outputFile, std::int64_t addressSpace,
                   std::chrono::milliseconds timeout);
