// Vectors, rectangles, colours and 2D transforms. Throughout the game x runs right and y runs up.
#pragma once

#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle from its bottom-left to its top-right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// The point at a fraction of the width and height: (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "white", "black", "gray" or "clear".
  static std::optional<Color> Parse(std::string_view text);
  static Color Lerp(const Color& from, const Color& to, float t);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A 2D affine transform: where the unit axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns anticlockwise by `degrees`, then moves.
  static Affine Compose(Vec2 position, float degrees, Vec2 scale);

  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  /// The smallest axis-aligned rectangle that holds the transformed one.
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  /// Neither turned nor sheared: a rectangle stays one with its sides along the axes.
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  /// A transform that has collapsed (scale 0) has no inverse; it answers one that maps every point to the origin.
  Affine Inverse() const;

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};
