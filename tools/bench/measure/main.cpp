// bingo-measure: takes one measurement of the whole game. scripts/bench runs them all.

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "bench/measure/measurements.h"

namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a wrong call from a measurement that
// failed.
constexpr int kUsageError = 2;
constexpr auto kUsage =
    "Usage: bingo-measure frames | tour | growth | idle | slow-disk | orders COUNT | start NANOSECONDS_SINCE_1970\n";

/// False when the arguments name no measurement.
bool Measure(const std::vector<std::string>& arguments) {
  // Without arguments the name is empty, which matches no branch and so leads to the usage text.
  const std::string name = arguments.empty() ? "" : arguments.front();
  if (name == "frames") {
    MeasureRoundFrames();
  } else if (name == "tour") {
    MeasureTour();
  } else if (name == "growth") {
    MeasureGrowth();
  } else if (name == "idle") {
    MeasureIdle();
  } else if (name == "slow-disk") {
    MeasureSlowDisk();
  } else if (name == "orders" && arguments.size() == 2) {
    // std::stoi throws when the count does not begin with a number, which main reports as a
    // failure and not as wrong usage.
    MeasureWaitingOrders(std::stoi(arguments.back()));
  } else if (name == "start" && arguments.size() == 2) {
    // The launch time comes from outside as wall-clock time, so the time before main is part of
    // the measurement.
    MeasureStart(std::chrono::system_clock::time_point(std::chrono::nanoseconds(std::stoll(arguments.back()))));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (Measure({argv + 1, argv + argc})) return EXIT_SUCCESS;
    fmt::print(stderr, kUsage);
    return kUsageError;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bingo-measure: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
