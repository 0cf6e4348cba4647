#include "platform/ui/graphics/occlusion.h"

#include <array>
#include <optional>
#include <vector>

namespace {
constexpr std::size_t kQuadCorners = 4;
constexpr std::size_t kQuadIndices = 6;
/// With less of it hidden, a quad is drawn whole: its parts would cost more in triangles than they save in pixels.
constexpr float kLeastShareHidden = 0.125f;

/// A quad as `Mesh::AddQuad` makes it: its rectangle, and its corners by where they lie, bottom left first.
struct Quad {
  Rect area;
  std::array<const Vertex*, kQuadCorners> corners{};

  /// Any point of the quad, with its texture place and colours.
  Vertex At(Vec2 point) const {
    const Vec2 f = (point - area.min) / area.Size();
    const auto mix = [&](Vec2 Vertex::*member) {
      return glm::mix(glm::mix(corners[0]->*member, corners[1]->*member, f.x),
                      glm::mix(corners[2]->*member, corners[3]->*member, f.x), f.y);
    };
    const auto mixColor = [&](Color Vertex::*member) {
      return Color::Lerp(Color::Lerp(corners[0]->*member, corners[1]->*member, f.x),
                         Color::Lerp(corners[2]->*member, corners[3]->*member, f.x), f.y);
    };
    return {point, mix(&Vertex::uv), mixColor(&Vertex::color), corners[0]->detail, mixColor(&Vertex::detailColor)};
  }
};

/// The `index`th quad of the mesh; none when those vertices and triangles are not an upright quad of their own.
std::optional<Quad> QuadOf(const Mesh& mesh, std::size_t index) {
  const auto vertices = std::span(mesh.vertices).subspan(index * kQuadCorners, kQuadCorners);
  for (const std::uint32_t corner : std::span(mesh.indices).subspan(index * kQuadIndices, kQuadIndices)) {
    if (corner < index * kQuadCorners || corner >= (index + 1) * kQuadCorners) return std::nullopt;
  }
  Quad quad{{vertices[0].position, vertices[0].position}};
  for (const Vertex& corner : vertices) {
    quad.area = {glm::min(quad.area.min, corner.position), glm::max(quad.area.max, corner.position)};
  }
  if (quad.area.IsEmpty()) return std::nullopt;
  for (const Vertex& corner : vertices) {
    const Vec2 place = corner.position;
    if ((place.x != quad.area.min.x && place.x != quad.area.max.x) ||
        (place.y != quad.area.min.y && place.y != quad.area.max.y)) {
      return std::nullopt;
    }
    const std::size_t slot = (place.y == quad.area.max.y ? 2 : 0) + (place.x == quad.area.max.x ? 1 : 0);
    if (quad.corners[slot]) return std::nullopt;
    quad.corners[slot] = &corner;
  }
  return quad;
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

/// What the occluders leave of a rectangle in pixels; none where too little of it is hidden.
std::optional<std::vector<Rect>> Uncovered(const Rect& pixels, std::span<const Occluder> later) {
  std::vector<Rect> parts{pixels};
  float hidden = 0;
  for (const Occluder& occluder : later) {
    const Rect overlap = occluder.pixels.Intersection(pixels);
    if (overlap.IsEmpty()) continue;
    hidden += overlap.Size().x * overlap.Size().y;
    std::vector<Rect> left;
    for (const Rect& part : parts) Subtract(part, occluder.pixels, left);
    parts = std::move(left);
  }
  if (hidden < kLeastShareHidden * pixels.Size().x * pixels.Size().y) return std::nullopt;
  return parts;
}

void AddQuad(Mesh& mesh, const Quad& quad, const Rect& area) {
  const std::size_t first = mesh.vertices.size();
  for (const Vec2& point : {area.min, Vec2(area.min.x, area.max.y), area.max, Vec2(area.max.x, area.min.y)}) {
    mesh.vertices.push_back(quad.At(point));
  }
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}
}  // namespace

const Mesh& Uncovered(const Mesh& mesh, const Affine& toPixels, const Rect& reach, std::size_t order,
                      std::span<const Occluder> occluders, Mesh& cut) {
  // Occluders come in the order drawn, so those after this one are a tail.
  std::size_t first = 0;
  while (first < occluders.size() && occluders[first].order <= order) ++first;
  const std::span<const Occluder> later = occluders.subspan(first);
  const bool mayBeHidden = std::ranges::any_of(
      later, [&](const Occluder& occluder) { return !occluder.pixels.Intersection(reach).IsEmpty(); });
  const std::size_t quads = mesh.vertices.size() / kQuadCorners;
  if (!mayBeHidden || !toPixels.IsUpright() || mesh.vertices.size() != quads * kQuadCorners ||
      mesh.indices.size() != quads * kQuadIndices) {
    return mesh;
  }

  cut.Clear();
  bool anyCut = false;
  const Affine toLocal = toPixels.Inverse();
  for (std::size_t index = 0; index < quads; ++index) {
    const std::optional<Quad> quad = QuadOf(mesh, index);
    if (!quad) return mesh;
    const std::optional<std::vector<Rect>> parts = Uncovered(toPixels.Bounds(quad->area), later);
    if (!parts) {
      AddQuad(cut, *quad, quad->area);
      continue;
    }
    anyCut = true;
    for (const Rect& part : *parts) AddQuad(cut, *quad, toLocal.Bounds(part).Intersection(quad->area));
  }
  return anyCut ? cut : mesh;
}
