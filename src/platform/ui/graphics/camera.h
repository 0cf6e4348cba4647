// How the world maps onto the screen. One unit of the world is one design unit; screen positions are pixels from the
// bottom left.
#pragma once

#include <vector>

#include "platform/render/render_target.h"
#include "platform/render/screen.h"
#include "platform/scene/node.h"

/// Looks straight at the world from its node's position. Layout: size, orthographic, background.
class Camera final : public Component {
 public:
  /// The running cameras, in the order in which they began to run.
  static std::vector<Handle<Camera>> All();
  /// The first of them that has no target: the one that the screen shows.
  static Handle<Camera> Main();

  /// Half the height of what it sees, in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  /// The world is flat, so a perspective camera sees the same; the kind only tells how it is adapted to the screen.
  bool IsOrthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  /// The part of the screen that it draws in, as fractions.
  const Rect& Viewport() const { return viewport_; }
  void SetViewport(const Rect& viewport);
  const Color& Background() const { return background_; }

  /// A camera with a target draws the nodes below its own into it, and the screen does not show them.
  const RenderTargetRef& Target() const { return target_; }
  void SetTarget(RenderTargetRef target);

  /// The viewport in pixels of the screen, or of the target.
  Rect PixelRect() const;
  Affine WorldToPixels() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToPixels().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToPixels().Inverse().Apply(point); }

  void Describe(Properties& properties) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = Screen::kDesignSize.height / 2.f;
  bool orthographic_ = true;
  Rect viewport_{{0, 0}, {1, 1}};
  Color background_ = kBlack;
  RenderTargetRef target_;
};

/// What the screen shows: the main camera's view, or without one the design size, fitted around the world's origin.
namespace MainView {

Affine WorldToPixels();
Vec2 WorldToScreen(Vec2 point);
Vec2 ScreenToWorld(Vec2 point);

}  // namespace MainView
