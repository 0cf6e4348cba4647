/*
 * Turns the raw output of one generator, kept in RunState, into numbers, index lists and random
 * splits. Each number drawn here uses up one output through NextDouble, so after Seed the results
 * depend on the order and number of draws. Adding, dropping or reordering a draw changes the ones
 * that follow.
 */
#include "core/helpers/random_helper.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "core/run_state.h"
#include "core/time/date_time.h"

namespace RandomHelper {
namespace {

struct Generator {
  std::mt19937_64 sRandom{static_cast<std::uint16_t>(DateTime::UtcNow().Ticks())};
};

/// In [0, 1). Built from the top 53 bits by hand, so that a seed gives the same game with every standard library.
double NextDouble() { return static_cast<double>(RunState<Generator>().sRandom() >> 11) * 0x1p-53; }

std::vector<int> Ascending(int first, int count) {
  std::vector<int> values(count);
  std::iota(values.begin(), values.end(), first);
  return values;
}

}  // namespace

void Seed(std::uint32_t seed) { RunState<Generator>().sRandom.seed(seed); }

float randomValue() { return static_cast<float>(NextDouble()); }

int Random(int min, int max) { return static_cast<int>(Random(static_cast<double>(min), static_cast<double>(max))); }

double Random(double min, double max) { return (max - min) * NextDouble() + min; }

float Random(float min, float max) { return (max - min) * randomValue() + min; }

std::vector<int> DistinctIndexes(int count, int c) {
  if (c <= 0) return {};
  if (c >= count) return Ascending(0, count);

  std::vector<int> chosen;
  std::vector<bool> isChosen(count);
  std::vector<int> passedOver;  // Step numbers that are still free: the fallback when a draw repeats.
  for (int step = 0; step < c; ++step) {
    int index = Random(0, count);
    // A repeated draw is replaced, not drawn again, so each step costs one draw. If `passedOver`
    // is empty, the `step` indexes chosen so far are exactly those below `step`, so `step` itself
    // is free.
    if (isChosen[index]) index = passedOver.empty() ? step : passedOver.front();
    chosen.push_back(index);
    isChosen[index] = true;
    std::erase(passedOver, index);
    if (!isChosen[step]) passedOver.push_back(step);
  }
  return chosen;
}

std::optional<std::vector<int>> Alloc(int sum, int c, int max, int min) {
  if (max == -1) max = sum;
  // The products are taken in 64 bits because `c` times a limit may overflow an int.
  if (sum < 1 || c < 1 || min < 1 || sum < std::int64_t{c} * min || sum > std::int64_t{c} * max) return std::nullopt;

  std::vector<int> parts;
  for (std::int64_t following = c - 1; following > 0; --following) {
    // The bounds leave a sum that the following parts can still reach. For 10 in 3 parts from 1 to
    // 4, the first lies from 2 to 4; after a 2, the second must be 4, which leaves 4.
    const auto upper = std::min<std::int64_t>(sum - following * min, max);
    const auto lower = std::max<std::int64_t>(min, sum - following * upper);
    parts.push_back(Random(static_cast<int>(lower), static_cast<int>(upper) + 1));
    sum -= parts.back();
  }
  parts.push_back(sum);
  return parts;
}

std::optional<std::vector<int>> Create(int c, int min, int max) {
  const int available = max - min + 1;
  // This also refuses a `max` far enough below `min` to make `available` negative, before it is
  // used as a size.
  if (c < 0 || c > available) return std::nullopt;
  // The whole range is listed and shuffled before the cut, so the cost grows with the range, not
  // with `c`.
  std::vector<int> values = Confuse(Ascending(min, available));
  values.resize(c);
  return values;
}

}  // namespace RandomHelper
