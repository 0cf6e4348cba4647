/*
 * Reads Linux's clocks and the process's status file, turns the readings into milliseconds and
 * megabytes, and condenses and prints figures.
 */
#include "bench/measure/meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Elapsed Now() {
  return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

double StatusMegabytes(const std::string& field) {
  constexpr double kKilobytesPerMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The field includes its colon, so it matches a whole name. stod skips the blanks and stops
    // before the unit: "VmRSS: 2048 kB" gives 2.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("The system does not report " + field);
}

}  // namespace

Stopwatch::Stopwatch() : start_(Now()) {}

Elapsed Stopwatch::Read() const {
  // The start stays as it was, so each reading counts from construction.
  const Elapsed now = Now();
  return {now.real - start_.real, now.thread - start_.thread, now.process - start_.process};
}

double Megabytes() { return StatusMegabytes("VmRSS:"); }

// The kernel's high-water mark covers the whole life of the process and does not fall when memory
// is freed.
double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

double Mean(const std::vector<double>& values) {
  // The list must not be empty, as that would divide 0 by 0.
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Picks one of the values and does not average: for ten values and a share of 0.5, lround(4.5)
  // is 5, the sixth smallest.
  return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

void Report(std::string_view figure, double value, std::string_view note) {
  fmt::print("{}\t{:.3f}\t{}\n", figure, value, note);
}

void ReportDetail(std::string_view text) { fmt::print("# {}\n", text); }
