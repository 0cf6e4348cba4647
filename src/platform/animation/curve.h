// A number that varies with another, as straight lines through points.
#pragma once

#include <string_view>
#include <vector>

#include "core/geometry.h"

class Node;

struct Curve {
  /// At least one, in order of x.
  std::vector<Vec2> points{{0, 0}, {1, 1}};

  /// Level before the first point and after the last.
  float Evaluate(float x) const;
};

/// Points separated by commas: "0 0, 0.2 1, 1 0".
bool ParseProperty(std::string_view text, Curve& value, Node& node);
