// Triangles as a graphic describes itself: in its own coordinates, with straight alpha.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "core/geometry.h"

struct Vertex {
  Vec2 position;
  /// (0, 0) is the texture's bottom-left corner.
  Vec2 uv;
  Color color;
  /// For the shader. Pictures carry the bounds of their sprite in the texture: (uMin, vMin, uMax, vMax).
  glm::vec4 detail;
  /// For the shader, such as the colour of an outline.
  Color detailColor = kClear;
};

inline const Rect kWholeTexture{{0, 0}, {1, 1}};

/// The detail of a vertex whose sprite lies at `uv` in the texture.
inline glm::vec4 DetailOf(const Rect& uv) { return {uv.min, uv.max}; }

struct Mesh {
  std::vector<Vertex> vertices;
  /// Three to a triangle, in either winding.
  std::vector<std::uint32_t> indices;

  void Clear();
  void AddVertex(Vec2 position, Vec2 uv, const Color& color) { vertices.push_back({position, uv, color}); }
  void AddTriangle(std::size_t first, std::size_t second, std::size_t third);
  /// Adds the corners bottom-left, top-left, top-right and bottom-right. An empty `area` adds nothing.
  void AddQuad(const Rect& area, const Rect& uv, const Color& color, const glm::vec4& detail = {});
  /// Adds a line through the points, with mitred joints and soft edges.
  void AddPolyline(std::span<const Vec2> points, float width, const Color& color, bool closed = false);

  /// The triangles as three vertices each.
  std::vector<Vertex> Triangles() const;
  /// Replaces the mesh. A tail of fewer than three vertices draws nothing.
  void SetTriangles(std::span<const Vertex> triangles);
};
