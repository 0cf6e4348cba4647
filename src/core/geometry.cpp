/*
 * Reads and blends colours, and builds, measures and inverts 2D transforms.
 */
#include "core/geometry.h"

#include <array>
#include <charconv>
#include <cmath>

#include <glm/trigonometric.hpp>

std::optional<Color> Color::Parse(std::string_view text) {
  if (text == "white") return kWhite;
  if (text == "black") return kBlack;
  if (text == "gray") return kGray;
  if (text == "clear") return kClear;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  // Up to four digits mean one per channel, otherwise two. Lengths 5 and 7 then fail the check
  // below.
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  const std::size_t count = text.size() / digits;
  if (count < 3 || count > 4 || count * digits != text.size()) return std::nullopt;

  std::array<float, 4> channels{1, 1, 1, 1};
  for (std::size_t i = 0; i < count; ++i) {
    const char* const first = text.data() + i * digits;
    unsigned value = 0;
    // from_chars stops at the first character that is not a hex digit, so "1g" is caught by where
    // it stopped.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  // Gives exact zeros for IsUpright(), which a rounded sine, as at 180 degrees, may not.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Each side adds its extent on both axes: a 4 by 2 rectangle turned by 90 degrees becomes 2 by
  // 4.
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height()));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Besides zero, this turns away determinants that are subnormal, infinite or NaN.
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverse axes already set; it makes the old origin map back to zero.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}
