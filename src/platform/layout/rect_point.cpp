/*
 * Reads a rectangle point from layout text, trying the nine names first and handing other text to
 * the Vec2 parser.
 */
#include "platform/layout/rect_point.h"

#include <utility>

#include "platform/scene/properties.h"

namespace {
constexpr std::pair<std::string_view, Vec2> kNamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
}

bool ParseProperty(std::string_view text, RectPoint& value, Node& node) {
  for (const auto& [name, fraction] : kNamedPoints) {
    if (text == name) {
      value.fraction = fraction;
      return true;
    }
  }
  // The result of this overload decides whether the text was valid.
  return ParseProperty(text, value.fraction, node);
}
