// What the driver tells about a node.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/geometry.h"

class Node;

struct NodeReport {
  static NodeReport Of(const Node& node);

  Vec2 Center() const { return topLeft + size / 2.f; }

  std::uint32_t id = 0;
  std::string path;
  /// In window pixels from the top left.
  Vec2 topLeft;
  Vec2 size;
  std::optional<std::string> text;
  /// Where the text's letters are, outline included, in window pixels: top left, then size.
  std::optional<std::pair<Vec2, Vec2>> ink;
  std::optional<std::string> sprite;
  /// For a button or another control: whether it is interactable.
  std::optional<bool> button;
};

/// Turns window pixels from the top left into screen pixels from the bottom left, and back.
Vec2 FlipY(Vec2 point);
