/*
 * Tracks the enabled cameras and works out the scale and offset that take world units to pixels.
 * Cameras join the list in OnEnable() and leave it in OnDisable(), and Main() picks from it.
 * SetTarget() marks the structure as changed, because the draw order hands a camera with a target
 * down the tree; size and viewport mark a plain change.
 */
#include "platform/ui/graphics/camera.h"

#include <algorithm>

#include "core/run_state.h"
#include "platform/scene/properties.h"
#include "platform/scene/scene.h"

namespace {
struct RunningCameras {
  std::vector<Handle<Camera>> list;
};

// Puts worldCenter on pixelCenter: for (10, 0), (400, 300) and a scale of 2 the offset is (380,
// 300), and 10 * 2 + 380 is 400 again.
Affine Looking(Vec2 worldCenter, Vec2 pixelCenter, float pixelsPerUnit) {
  return Affine::Compose(pixelCenter - worldCenter * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}
}  // namespace

std::vector<Handle<Camera>> Camera::All() { return RunState<RunningCameras>().list; }

Handle<Camera> Camera::Main() {
  for (const Handle<Camera>& camera : RunState<RunningCameras>().list) {
    if (!camera->target_) return camera;
  }
  return {};
}

void Camera::Describe(Properties& properties) {
  properties("size", orthographicSize_);
  properties("orthographic", orthographic_);
  properties("background", background_);
  properties.CopyOnly(viewport_);
}

void Camera::OnEnable() { RunState<RunningCameras>().list.emplace_back(this); }

void Camera::OnDisable() { std::erase(RunState<RunningCameras>().list, Handle(this)); }

void Camera::SetOrthographicSize(float size) {
  orthographicSize_ = size;
  Scene::MarkChanged();
}

void Camera::SetViewport(const Rect& viewport) {
  viewport_ = viewport;
  Scene::MarkChanged();
}

void Camera::SetTarget(RenderTargetRef target) {
  target_ = std::move(target);
  Scene::MarkStructureChanged();
}

Rect Camera::PixelRect() const {
  const Vec2 pixels = (target_ ? target_->Size() : Screen::Size()).ToVec2();
  return {viewport_.min * pixels, viewport_.max * pixels};
}

Affine Camera::WorldToPixels() const {
  const Rect pixels = PixelRect();
  // Twice the size fills the viewport's height: 600 pixels at a size of 150 give 2 pixels a unit.
  // The width seen follows from the viewport's shape.
  return Looking(OwnerNode().WorldPosition(), pixels.Center(), pixels.Height() / (2 * orthographicSize_));
}

namespace MainView {

Affine WorldToPixels() {
  if (const Handle<Camera> camera = Camera::Main()) return camera->WorldToPixels();
  const Vec2 pixels = Screen::Size().ToVec2();
  const Vec2 room = pixels / Screen::kDesignSize.ToVec2();
  // The smaller ratio lets the whole design size fit; the other axis shows more of the world.
  return Looking({}, pixels / 2.f, std::min(room.x, room.y));
}

Vec2 WorldToScreen(Vec2 point) { return WorldToPixels().Apply(point); }

Vec2 ScreenToWorld(Vec2 point) { return WorldToPixels().Inverse().Apply(point); }

}  // namespace MainView
