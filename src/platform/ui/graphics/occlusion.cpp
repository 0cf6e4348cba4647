#include "platform/ui/graphics/occlusion.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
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

}  // namespace

const Mesh& Uncovered(const Mesh& mesh, const Affine& toPixels, std::size_t order, std::span<const Occluder> occluders,
                      Mesh& cut) {
  constexpr std::size_t kQuadCorners = 4;
  constexpr float kLeastShareSaved = 0.125f;
  if (mesh.vertices.size() != kQuadCorners || mesh.indices.size() != 6 || !toPixels.IsUpright()) return mesh;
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
