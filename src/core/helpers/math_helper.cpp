/*
 * Blends values, measures progress toward targets and does integer arithmetic, all without shared
 * state. The progress functions answer 0 for input they cannot measure, such as lists of different
 * lengths, while PositiveCircle throws.
 */
#include "core/helpers/math_helper.h"

#include <utility>

namespace MathHelper {
namespace {

template <class Number>
Number Lerp(Number a, Number b, Number n) {
  // Returning the ends directly keeps them exact, with no rounding from the blend.
  if (n <= 0) return a;
  return n >= 1 ? b : b * n + (1 - n) * a;
}

double ShareOfEach(std::size_t count) { return 1.f / static_cast<float>(count); }

}  // namespace

double LerpDouble(double a, double b, double n) { return Lerp(a, b, n); }

long double LerpDecimal(long double a, long double b, long double n) { return Lerp(a, b, n); }

double BezierCurve(double a, double b, double c, float n) {
  const float rest = 1 - n;
  return rest * rest * a + 2 * n * rest * b + n * n * c;
}

double DynamicProgress(std::span<const double> values, std::span<const double> target) {
  if (values.size() != target.size()) return 0;
  double reached = 0;
  double needed = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    reached += values[i];
    // Values 6 and 2 against targets 4 and 4 give 8 / (6 + 4) = 0.8, where Progress gives 0.75.
    needed += std::max(values[i], target[i]);
  }
  return needed == 0 ? 0 : reached / needed;
}

double Progress(std::span<const double> values, std::span<const double> target) {
  if (values.size() != target.size()) return 0;
  double progress = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // With 1.0 as the first argument, std::min answers 1.0 for the NaN of 0 / 0, so a value of 0
    // meets a target of 0 in full.
    progress += ShareOfEach(values.size()) * std::min(1.0, values[i] / target[i]);
  }
  return progress;
}

double StepProgress(std::span<const double> targets, double value) {
  if (targets.size() < 2 || value <= targets.front()) return 0;
  const double share = ShareOfEach(targets.size() - 1);
  for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
    if (value > targets[i + 1]) continue;
    // Marks 0, 10, 30 and value 20: share is 0.5 and i is 1, so 0.5 + 10 / 20 * 0.5 = 0.75.
    return share * static_cast<double>(i) + (value - targets[i]) / (targets[i + 1] - targets[i]) * share;
  }
  return 1;
}

std::int64_t PositiveCircle(std::int64_t value, std::int64_t max) {
  if (max <= 0) throw std::invalid_argument("PositiveCircle max less than zero!");
  // The remainder takes the sign of `value`: -1 % 5 is -1, which becomes 4.
  const std::int64_t remainder = value % max;
  return remainder < 0 ? remainder + max : remainder;
}

int GetGCD(int a, int b) {
  if (a == 0 || b == 0) return 1;
  while (b != 0) a = std::exchange(b, static_cast<int>(std::int64_t{a} % b));
  return a;
}

}  // namespace MathHelper
