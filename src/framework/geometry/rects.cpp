#include "framework/geometry/rects.h"

namespace RectExtensions {
namespace {

constexpr float kGap = 0.001f;

/// The pieces above and below `b` are as wide as `span`.
std::vector<Rect>& Split(const Rect& a, const Rect& b, const Rect& span, float gap, std::vector<Rect>& pieces) {
  if (b.max.x <= a.min.x || b.min.x >= a.max.x || b.max.y <= a.min.y || b.min.y >= a.max.y) return pieces;
  if (a.min.x < b.min.x) pieces.push_back({a.min, {b.min.x - gap, a.max.y}});
  if (a.max.y > b.max.y) pieces.push_back({{span.min.x, b.max.y + gap}, {span.max.x, a.max.y}});
  if (a.max.x > b.max.x) pieces.push_back({{b.max.x + gap, a.min.y}, a.max});
  if (a.min.y < b.min.y) pieces.push_back({{span.min.x, a.min.y}, {span.max.x, b.min.y - gap}});
  return pieces;
}

}  // namespace

std::array<Vec2, 4> GetPoints(const Rect& rect) {
  return {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}};
}

// Both copy their rectangles, which may be items of the very list that grows.
std::vector<Rect>& SplitByRect(const Rect& a, const Rect& b, std::vector<Rect>& target) {
  return Split(Rect(a), Rect(b), a.Intersection(b), kGap, target);
}

std::vector<Rect>& MaxSplitByRect(const Rect& a, const Rect& b, std::vector<Rect>& target) {
  return Split(Rect(a), Rect(b), Rect(a), 0, target);
}

std::vector<Rect> SplitByRect(const Rect& a, const Rect& b) {
  std::vector<Rect> pieces;
  return SplitByRect(a, b, pieces);
}

std::vector<Rect> MaxSplitByRect(const Rect& a, const Rect& b) {
  std::vector<Rect> pieces;
  return MaxSplitByRect(a, b, pieces);
}

}  // namespace RectExtensions

namespace RectTransformExtensions {
namespace {

/// Whether no side of `a` has all of `b` beyond it.
bool ReachesInto(const Node& a, const Node& b) {
  const Rect bounds = (a.WorldTransform().Inverse() * b.WorldTransform()).Bounds(b.LocalRect());
  const Vec2 half = a.Size() / 2.f;
  return bounds.max.x >= -half.x && bounds.min.x <= half.x && bounds.max.y >= -half.y && bounds.min.y <= half.y;
}

}  // namespace

bool IsIntersect(const Handle<Node>& a, const Handle<Node>& b) {
  if (!a || !b) return false;
  const float reach = (glm::length(a->Size()) + glm::length(b->Size())) / 2;
  return glm::length(a->ToLocal(b->WorldPosition())) <= reach && ReachesInto(*a, *b) && ReachesInto(*b, *a);
}

}  // namespace RectTransformExtensions
