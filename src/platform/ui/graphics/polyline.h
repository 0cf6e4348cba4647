// Lines: a component that keeps one, and a call that shows one for a single frame.
#pragma once

#include <vector>

#include "platform/ui/graphics/graphic.h"

/// Layout: points ("x y, x y, ..."), width, closed, worldSpace.
class Polyline : public Graphic {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points)); }
  float Width() const { return width_; }
  void SetWidth(float width) { Change(width_, width); }
  void SetClosed(bool closed) { Change(closed_, closed); }
  /// Whether the points are in the world, wherever the node goes, rather than in the node's own space.
  void SetWorldSpace(bool worldSpace) { Change(worldSpace_, worldSpace); }

  void Describe(Properties& properties) override;

 protected:
  void OnLateUpdate() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  static constexpr float kDefaultWidth = 4;

  std::vector<Vec2> points_;
  float width_ = kDefaultWidth;
  bool closed_ = false;
  bool worldSpace_ = false;
  std::uint32_t builtPlacement_ = 0;
};

namespace FrameLines {

/// Shows a line between two points of the world, over everything else, in the current frame only.
void Add(Vec2 from, Vec2 to, const Color& color, float width = 2);
/// The current frame's lines.
const Mesh& Current();

}  // namespace FrameLines
