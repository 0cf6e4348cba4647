#include "platform/ui/graphics/scene_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/scene/frame_time.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/draw_order.h"
#include "platform/ui/graphics/occlusion.h"
#include "platform/ui/graphics/opaque.h"
#include "platform/ui/graphics/polyline.h"

namespace {
/// Less than this changes no pixel.
constexpr float kFaintestAlpha = 0.5f / 255;

struct View {
  /// The camera whose target is drawn; null for the screen.
  const Camera* offscreenCamera;
  PixelSize size;
  Affine worldToPixels;
  Rect viewport;

  Rect ClipOf(const PlacedGraphic& placed) const {
    return placed.clip ? viewport.Intersection(worldToPixels.Bounds(*placed.clip)) : viewport;
  }
};

View ViewOf(const Camera* camera) {
  if (camera && camera->Target())
    return {camera, camera->Target()->Size(), camera->WorldToPixels(), camera->PixelRect()};
  const Rect viewport = camera ? camera->PixelRect() : Rect{{}, Screen::Size().ToVec2()};
  return {nullptr, Screen::Size(), MainView::WorldToPixels(), viewport};
}

bool IsVisible(const PlacedGraphic& placed, const View& view) {
  return placed.camera == view.offscreenCamera && placed.alpha * placed.graphic->Alpha() >= kFaintestAlpha;
}

bool HidesEverything(const PlacedGraphic& placed, const View& view) {
  if (!IsVisible(placed, view) || placed.alpha < 1 || !placed.graphic->HidesItsRect()) return false;
  const Node& node = placed.graphic->OwnerNode();
  const Affine toPixels = view.worldToPixels * node.WorldTransform();
  if (!toPixels.IsUpright()) return false;
  // A pixel is painted when its centre is covered.
  constexpr float kSlack = 0.25f;
  const Rect centres{Vec2(kSlack), view.size.ToVec2() - kSlack};
  return toPixels.Bounds(node.LocalRect()).Intersection(view.ClipOf(placed)).Intersection(centres) == centres;
}

std::vector<Occluder> FindOccluders(std::span<const PlacedGraphic> graphics, const View& view) {
  std::vector<Occluder> occluders;
  for (std::size_t order = 0; order < graphics.size(); ++order) {
    const PlacedGraphic& placed = graphics[order];
    const Graphic& graphic = *placed.graphic;
    if (!placed.opaque || !IsVisible(placed, view) || placed.alpha < 1 || graphic.Alpha() < 1 || graphic.IsAdditive())
      continue;
    const Affine toPixels = view.worldToPixels * graphic.OwnerNode().WorldTransform();
    const Rect area = placed.opaque->Area();
    if (!toPixels.IsUpright() || area.IsEmpty()) continue;
    if (const Rect pixels = toPixels.Bounds(area).Intersection(view.ClipOf(placed)); !pixels.IsEmpty()) {
      occluders.push_back({order, pixels});
    }
  }
  return occluders;
}

void AddGraphic(DrawList& list, const PlacedGraphic& placed, const View& view, const Mesh& mesh) {
  Graphic& graphic = *placed.graphic;
  Paint paint = graphic.GetPaint();
  if (placed.alpha < 1 && paint.blend == Blend::Opaque) paint.blend = Blend::Normal;
  list.Add(mesh, view.worldToPixels * graphic.OwnerNode().WorldTransform(), paint, placed.alpha, view.ClipOf(placed));
}
}  // namespace

void SceneRenderer::Draw() {
  renderer_.DeleteRetired(Deadline::max());
  Draw({});
}

bool SceneRenderer::DrawIfChanged(Duration forPictures, Duration frameWork) {
  // A screen that keeps showing new pictures is drawn all the same after a quarter of a second, by the clock, since
  // pictures made on the loader's thread come at its pace rather than the frames'.
  constexpr auto kLongestHeld = std::chrono::milliseconds(250);
  // A frame whose own work took longer leaves no room for the driver to meet a way of drawing.
  constexpr auto kMostWorkBeforeAWay = std::chrono::milliseconds(4);
  const bool isWhole =
      forPictures == kWholeFrame || (heldSince_ && std::chrono::steady_clock::now() - *heldSince_ >= kLongestHeld);
  const auto now = WorkClock::now();
  // Before new pictures, which may need the memory.
  renderer_.DeleteRetired(isWhole ? Deadline::max() : now + forPictures);
  if (!fleeting_ && drawnRevision_ == Scene::Revision()) return false;
  // Drawing costs most in a frame that shows new pictures, so that it waits for the next frame if handing them over
  // took more than half of the time. Ways of drawing are met from the second frame on, so that the first shows soon.
  // A frame whose own work left no room hands over none itself, as a program or a picture costs as much as a way.
  const bool mayMeetWays = drawnRevision_.has_value() && !isWhole;
  const bool hasRoom = !mayMeetWays || frameWork <= kMostWorkBeforeAWay;
  const Limits limits{.pictures = isWhole   ? Deadline::max()
                                  : hasRoom ? now + forPictures
                                            : Deadline::min(),
                      .drawing = isWhole ? Deadline::max() : now + forPictures / 2,
                      .mayMeetWays = mayMeetWays,
                      .hasRoomForAWay = hasRoom};
  const bool isDrawn = Draw(limits);
  if (isDrawn) {
    heldSince_.reset();
  } else if (!heldSince_) {
    heldSince_ = std::chrono::steady_clock::now();
  }
  return isDrawn;
}

bool SceneRenderer::Draw(const Limits& limits) {
  fleeting_ = false;
  // A frame that is held back is drawn at the next call, whatever the scene does meanwhile.
  const auto hold = [this] { return !(fleeting_ = true); };
  for (const Handle<Camera>& camera : Camera::All()) {
    if (!camera->Target()) continue;
    const Renderer::Pass pass = Collect(camera.Get());
    if (!renderer_.HandOver(list_, limits.pictures)) return hold();
    renderer_.Draw(list_, pass);
  }
  const Renderer::Pass pass = Collect(Camera::Main().Get());
  const bool mayMeetAWay = limits.mayMeetWays && limits.hasRoomForAWay;
  // Not in a frame that hands pictures to the GPU, as a screen's first does: that costs enough already.
  const bool handsOverPictures = !renderer_.IsReady(list_);
  if (handsOverPictures && (!renderer_.HandOver(list_, limits.pictures) || WorkClock::now() > limits.drawing)) {
    // A frame that waits on pictures made on the loader's thread has time to spare, and nothing of it is shown.
    if (mayMeetAWay && WorkClock::now() < limits.drawing && !renderer_.MeetNewWay(list_, pass)) renderer_.WarmUp();
    return hold();
  }
  // The driver compiles a way of drawing in one go, for several milliseconds. A frame meets one at most, and only
  // when its own work has left room for it; the frame is held back until it brings no more than that.
  if (const int newWays = renderer_.NewWays(list_); newWays > 0 && limits.mayMeetWays) {
    if (!limits.hasRoomForAWay || (newWays > 1 && renderer_.MeetNewWay(list_, pass))) return hold();
  } else if (mayMeetAWay && !handsOverPictures) {
    renderer_.WarmUp();
  }
  renderer_.Draw(list_, pass);
  drawnRevision_ = Scene::Revision();
  return true;
}

const DrawList& SceneRenderer::Batch() {
  Collect(Camera::Main().Get());
  return list_;
}

Renderer::Pass SceneRenderer::Collect(const Camera* camera) {
  const View view = ViewOf(camera);
  Renderer::Pass pass{.target = camera ? camera->Target().get() : nullptr,
                      .clear = camera ? camera->Background() : kBlack,
                      .seconds = static_cast<float>(FrameTime::Now()),
                      .pixelsPerUnit = view.worldToPixels.xAxis.x};

  std::span<const PlacedGraphic> graphics = DrawOrder::Graphics();
  const auto cover = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [&](const PlacedGraphic& placed) { return HidesEverything(placed, view); });
  if (cover != graphics.rend()) {
    graphics = graphics.last(cover - graphics.rbegin() + 1);
    pass.clear.reset();
  }

  list_.Reset(view.size);
  const std::vector<Occluder> occluders = FindOccluders(graphics, view);
  for (std::size_t order = 0; order < graphics.size(); ++order) {
    const PlacedGraphic& placed = graphics[order];
    if (!IsVisible(placed, view)) continue;
    const Mesh& mesh = placed.graphic->GetMesh();
    if (occluders.empty()) {
      AddGraphic(list_, placed, view, mesh);
      continue;
    }
    const Node& node = placed.graphic->OwnerNode();
    const Affine toPixels = view.worldToPixels * node.WorldTransform();
    // A mesh seldom strays beyond its node, and one that does is merely drawn whole.
    const Rect reach = toPixels.Bounds(node.LocalRect());
    AddGraphic(list_, placed, view, Uncovered(mesh, toPixels, reach, order, occluders, cut_));
  }
  if (!view.offscreenCamera) list_.Add(FrameLines::Current(), view.worldToPixels, {}, 1, view.viewport);

  fleeting_ |= !FrameLines::Current().indices.empty() ||
               std::ranges::any_of(list_.Batches(), [](const auto& batch) { return batch.paint.shader->animated; });
  return pass;
}
