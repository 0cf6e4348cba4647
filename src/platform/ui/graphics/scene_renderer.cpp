#include "platform/ui/graphics/scene_renderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/scene/frame_time.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/draw_order.h"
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
  if (toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) return false;
  // A pixel is painted when its centre is covered.
  constexpr float kSlack = 0.25f;
  const Rect centres{Vec2(kSlack), view.size.ToVec2() - kSlack};
  return toPixels.Bounds(node.LocalRect()).Intersection(view.ClipOf(placed)).Intersection(centres) == centres;
}

bool IsUpright(const Affine& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

/// Where a graphic hides all that is behind it, in the target's pixels, and its place in the order.
struct Occluder {
  std::size_t order;
  Rect pixels;
};

std::vector<Occluder> FindOccluders(std::span<const PlacedGraphic> graphics, const View& view) {
  std::vector<Occluder> occluders;
  for (std::size_t order = 0; order < graphics.size(); ++order) {
    const PlacedGraphic& placed = graphics[order];
    const Graphic& graphic = *placed.graphic;
    if (!placed.opaque || !IsVisible(placed, view) || placed.alpha < 1 || graphic.Alpha() < 1 || graphic.IsAdditive())
      continue;
    const Affine toPixels = view.worldToPixels * graphic.OwnerNode().WorldTransform();
    const Rect area = placed.opaque->Area();
    if (!IsUpright(toPixels) || area.IsEmpty()) continue;
    if (const Rect pixels = toPixels.Bounds(area).Intersection(view.ClipOf(placed)); !pixels.IsEmpty()) {
      occluders.push_back({order, pixels});
    }
  }
  return occluders;
}

/// The parts of `from` outside `hole`.
void Subtract(const Rect& from, const Rect& hole, std::vector<Rect>& parts) {
  const Rect overlap = from.Intersection(hole);
  if (overlap.IsEmpty()) return parts.push_back(from);
  const Rect candidates[] = {{from.min, {from.max.x, overlap.min.y}},
                             {{from.min.x, overlap.max.y}, from.max},
                             {{from.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}},
                             {{overlap.max.x, overlap.min.y}, {from.max.x, overlap.max.y}}};
  for (const Rect& part : candidates) {
    if (!part.IsEmpty()) parts.push_back(part);
  }
}

/// A picture that is one upright quad, less what the occluders drawn after it hide; the mesh itself where too little
/// would be saved to be worth the extra triangles.
const Mesh& Uncovered(const Mesh& mesh, const Affine& toPixels, std::size_t order, std::span<const Occluder> occluders,
                      Mesh& cut) {
  constexpr std::size_t kQuadCorners = 4;
  constexpr float kLeastShareSaved = 0.125f;
  if (mesh.vertices.size() != kQuadCorners || mesh.indices.size() != 6 || !IsUpright(toPixels)) return mesh;
  Rect local{mesh.vertices[0].position, mesh.vertices[0].position};
  for (const Vertex& corner : mesh.vertices)
    local = {glm::min(local.min, corner.position), glm::max(local.max, corner.position)};
  const Rect pixels = toPixels.Bounds(local);
  if (pixels.IsEmpty()) return mesh;

  std::vector<Rect> parts{pixels};
  float hidden = 0;
  for (const Occluder& occluder : occluders) {
    const Rect overlap = occluder.pixels.Intersection(pixels);
    if (occluder.order <= order || overlap.IsEmpty()) continue;
    hidden += overlap.Size().x * overlap.Size().y;
    std::vector<Rect> left;
    for (const Rect& part : parts) Subtract(part, occluder.pixels, left);
    parts = std::move(left);
  }
  if (hidden < kLeastShareSaved * pixels.Size().x * pixels.Size().y) return mesh;

  // The quad's corners, by where they lie, give every point of it its texture place and colours.
  std::array<const Vertex*, kQuadCorners> corners{};
  for (const Vertex& corner : mesh.vertices) {
    const bool right = corner.position.x > local.Center().x, top = corner.position.y > local.Center().y;
    corners[(top ? 2 : 0) + (right ? 1 : 0)] = &corner;
  }
  if (std::ranges::find(corners, nullptr) != corners.end()) return mesh;
  const auto at = [&](Vec2 point) {
    const Vec2 f = (point - local.min) / local.Size();
    const auto mix = [&](auto member) {
      const auto bottom = glm::mix(corners[0]->*member, corners[1]->*member, f.x);
      const auto top = glm::mix(corners[2]->*member, corners[3]->*member, f.x);
      return glm::mix(bottom, top, f.y);
    };
    const auto mixColor = [&](Color Vertex::*member) {
      return Color::Lerp(Color::Lerp(corners[0]->*member, corners[1]->*member, f.x),
                         Color::Lerp(corners[2]->*member, corners[3]->*member, f.x), f.y);
    };
    return Vertex{point, mix(&Vertex::uv), mixColor(&Vertex::color), corners[0]->detail,
                  mixColor(&Vertex::detailColor)};
  };

  cut.Clear();
  const Affine toLocal = toPixels.Inverse();
  for (const Rect& part : parts) {
    const Rect area = toLocal.Bounds(part);
    const std::size_t first = cut.vertices.size();
    for (const Vec2& point : {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)})
      cut.vertices.push_back(at(point));
    cut.AddTriangle(first, first + 1, first + 2);
    cut.AddTriangle(first, first + 2, first + 3);
  }
  return cut;
}

void AddGraphic(DrawList& list, const PlacedGraphic& placed, const View& view, const Mesh& mesh) {
  Graphic& graphic = *placed.graphic;
  Paint paint = graphic.GetPaint();
  if (placed.alpha < 1 && paint.blend == Blend::Opaque) paint.blend = Blend::Normal;
  list.Add(mesh, view.worldToPixels * graphic.OwnerNode().WorldTransform(), paint, placed.alpha, view.ClipOf(placed));
}
}  // namespace

bool SceneRenderer::DrawIfChanged() {
  if (!fleeting_ && drawnRevision_ == Scene::Revision()) return false;
  // Never before the first frame, which should show as soon as it can.
  if (drawnRevision_) renderer_.WarmUp();
  Draw();
  return true;
}

void SceneRenderer::Draw() {
  drawnRevision_ = Scene::Revision();
  fleeting_ = false;
  for (const Handle<Camera>& camera : Camera::All()) {
    if (camera->Target()) renderer_.Draw(list_, Collect(camera.Get()));
  }
  renderer_.Draw(list_, Collect(Camera::Main().Get()));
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
    const Affine toPixels = view.worldToPixels * placed.graphic->OwnerNode().WorldTransform();
    AddGraphic(list_, placed, view, occluders.empty() ? mesh : Uncovered(mesh, toPixels, order, occluders, cut_));
  }
  if (!view.offscreenCamera) list_.Add(FrameLines::Current(), view.worldToPixels, {}, 1, view.viewport);

  fleeting_ |= !FrameLines::Current().indices.empty() ||
               std::ranges::any_of(list_.Batches(), [](const auto& batch) { return batch.paint.shader->animated; });
  return pass;
}
