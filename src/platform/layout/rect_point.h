// A point of a rectangle as a layout gives it: an anchor, a pivot or an alignment.
#pragma once

#include <string_view>

#include "core/geometry.h"

class Node;

struct RectPoint {
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 fraction{0.5f, 0.5f};
};

/// A name such as "center", "left" or "top-right", or two fractions.
bool ParseProperty(std::string_view text, RectPoint& value, Node& node);
