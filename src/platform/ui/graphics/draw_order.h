// The one order in which things are drawn and pressed: by canvas layer, by canvas order, then as they come in the tree.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/ui/graphics/graphic.h"

class Camera;
class Opaque;

/// A running graphic, with what the groups and clip rectangles above it make of it.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  /// The camera with a target that shows it; null for the screen.
  const Camera* camera = nullptr;
  float alpha = 1;
  bool blocksInput = true;
  /// In the world.
  std::optional<Rect> clip;
  /// Set when its node declares that it hides what is behind.
  const Opaque* opaque = nullptr;
};

namespace DrawOrder {

/// Back to front. Valid until the scene next changes.
std::span<const PlacedGraphic> Graphics();

/// Every active node, back to front, whether or not it has a graphic. Valid until the scene next changes.
std::span<Node* const> Nodes();

/// The frontmost graphic that takes input at that point of the world.
Handle<Graphic> HitTest(Vec2 worldPoint);

/// The upright rectangle of the world in which the graphic takes presses, or none when it takes none.
std::optional<Rect> PressArea(const PlacedGraphic& placed);

}  // namespace DrawOrder
