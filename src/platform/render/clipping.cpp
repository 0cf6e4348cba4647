#include "platform/render/clipping.h"

#include <algorithm>

namespace {
Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto mix = [t](const auto& a, const auto& b) { return a + (b - a) * t; };
  return {mix(from.position, to.position), mix(from.uv, to.uv), Color::Lerp(from.color, to.color, t),
          mix(from.detail, to.detail), Color::Lerp(from.detailColor, to.detailColor, t)};
}
}  // namespace

void ClipPolygon(std::vector<Vertex>& polygon, Vec2 point, Vec2 inward) {
  const auto depth = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, inward); };
  if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

  // The kept corners are appended, and the old ones dropped afterwards.
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex from = polygon[i];
    const Vertex to = polygon[(i + 1) % count];
    const bool inside = depth(from) >= 0;
    if (inside) polygon.push_back(from);
    if (inside == (depth(to) >= 0)) continue;
    // Always measured from the inner end, so that two triangles cut their shared edge at the very same point.
    const Vertex& inner = inside ? from : to;
    const Vertex& outer = inside ? to : from;
    polygon.push_back(Between(inner, outer, depth(inner) / (depth(inner) - depth(outer))));
  }
  polygon.erase(polygon.begin(), polygon.begin() + count);
}

void ClipPolygon(std::vector<Vertex>& polygon, const Rect& area) {
  ClipPolygon(polygon, area.min, {1, 0});
  ClipPolygon(polygon, area.min, {0, 1});
  ClipPolygon(polygon, area.max, {-1, 0});
  ClipPolygon(polygon, area.max, {0, -1});
}
