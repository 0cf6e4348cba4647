/*
 * Interpolates between the two points around x, and refuses layout text whose points are missing
 * or out of order, which Evaluate relies on.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/properties.h"

namespace {
float XOf(Vec2 point) { return point.x; }
}  // namespace

float Curve::Evaluate(float x) const {
  const auto next = std::ranges::upper_bound(points, x, {}, XOf);
  if (next == points.begin()) return next->y;
  const Vec2 previous = *std::prev(next);
  if (next == points.end()) return previous.y;
  // Here next->x > x >= previous.x, so the divisor is above 0 even where two points share an x and
  // form a step.
  return std::lerp(previous.y, next->y, (x - previous.x) / (next->x - previous.x));
}

bool ParseProperty(std::string_view text, Curve& value, Node& node) {
  return ParseProperty(text, value.points, node) && !value.points.empty() &&
         std::ranges::is_sorted(value.points, {}, XOf);
}
