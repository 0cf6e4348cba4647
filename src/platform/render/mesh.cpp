/*
 * Builds indexed triangles, appending vertices first and then the indices that refer to them.
 * Shapes count their indices from the vertices already there, so several can share a mesh. A
 * polyline lays four vertices across each point, placed by Mitre(), and joins neighbouring points
 * with three strips.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {
/// The width over which the edge of a line fades out.
constexpr float kLineFeather = 1;
/// A sharp joint reaches out at most this many half widths.
constexpr float kMitreLimit = 3;

// The unit normal to the left: (0, 0) to (2, 0) gives (0, 1). Equal points have no direction and
// give zero, which normalising could not.
Vec2 NormalOf(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return along == Vec2() ? Vec2() : glm::normalize(Vec2(-along.y, along.x));
}

/// From a point of a line to the line's left edge, for a half width of 1.
Vec2 Mitre(Vec2 previous, Vec2 point, Vec2 next) {
  const Vec2 before = NormalOf(previous, point);
  const Vec2 after = NormalOf(point, next);
  // The normals cancel where the line doubles back, and are both zero where all three points
  // coincide.
  if (before + after == Vec2()) return before;
  const Vec2 direction = glm::normalize(before + after);
  // At a right angle both products are about 0.71, so the length is 1.41. At an open end one
  // normal is zero, and the larger product gives 1.
  return direction / std::max({glm::dot(direction, before), glm::dot(direction, after), 1 / kMitreLimit});
}
}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddTriangle(std::size_t first, std::size_t second, std::size_t third) {
  for (const std::size_t index : {first, second, third}) indices.push_back(static_cast<std::uint32_t>(index));
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, const Color& color, const glm::vec4& detail) {
  if (area.IsEmpty()) return;
  const std::size_t first = vertices.size();
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Mixing gives the ends exactly, so that neighbouring quads meet without a crack.
    vertices.push_back({glm::mix(area.min, area.max, corner), uv.At(corner), color, detail});
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddPolyline(std::span<const Vec2> points, float width, const Color& color, bool closed) {
  const std::size_t count = points.size();
  if (count < 2) return;

  // For a width of 3, solid is 1 and the offsets are -2, -1, 1 and 2, which centres the fade on
  // the nominal edge at 1.5.
  const float solid = std::max(width - kLineFeather, 0.f) / 2;
  const std::array across{-solid - kLineFeather, -solid, solid, solid + kLineFeather};
  const std::size_t first = vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 previous = i > 0 || closed ? points[(i + count - 1) % count] : points[i];
    const Vec2 next = i + 1 < count || closed ? points[(i + 1) % count] : points[i];
    const Vec2 mitre = Mitre(previous, points[i], next);
    for (const float offset : across) {
      AddVertex(points[i] + mitre * offset, {}, std::abs(offset) > solid ? color.WithAlpha(0) : color);
    }
  }

  for (std::size_t segment = 0; segment < (closed ? count : count - 1); ++segment) {
    const std::size_t from = first + segment * across.size();
    // The remainder leads a closed line's last point back to its first; an open line stops one
    // segment earlier.
    const std::size_t to = first + (segment + 1) % count * across.size();
    for (std::size_t strip = 0; strip + 1 < across.size(); ++strip) {
      AddTriangle(from + strip, from + strip + 1, to + strip + 1);
      AddTriangle(to + strip + 1, to + strip, from + strip);
    }
  }
}

std::vector<Vertex> Mesh::Triangles() const {
  std::vector<Vertex> triangles;
  triangles.reserve(indices.size());
  for (const std::uint32_t index : indices) triangles.push_back(vertices[index]);
  return triangles;
}

void Mesh::SetTriangles(std::span<const Vertex> triangles) {
  vertices.assign(triangles.begin(), triangles.end());
  // 8 vertices get 6 indices; the last two stay stored, but no triangle uses them.
  indices.resize(vertices.size() - vertices.size() % 3);
  std::iota(indices.begin(), indices.end(), 0u);
}
