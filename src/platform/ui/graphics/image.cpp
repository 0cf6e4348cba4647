/*
 * Builds the mesh of a picture in two stages. BuildMesh() first lays one quad or a nine-slice over
 * the rectangle, and ApplyFill() then cuts those triangles down to the filled part. As the cut is
 * made on finished vertices, a partial fill shows part of the picture rather than a squeezed
 * whole. The setters go through Change(), so a new value leads to a rebuild at the next use.
 */
#include "platform/ui/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "platform/render/clipping.h"
#include "platform/ui/graphics/graphic_properties.h"

namespace {
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

void AddNineSlice(Mesh& mesh, const Sprite& sprite, const Rect& area, float borderScale, const Color& color) {
  const Vec2 low(sprite.border.left, sprite.border.bottom);
  const Vec2 high(sprite.border.right, sprite.border.top);
  // A rectangle too small for the border shrinks it evenly, so that round corners stay round.
  float scale = borderScale;
  for (const int axis : {0, 1}) {
    // Borders of 20 and 20 in a width of 30 bring the scale down to 0.75 on both axes, so each
    // takes 15. The test for more than 0 avoids dividing by zero without a border.
    if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, area.Size()[axis] / both);
  }

  // Where the rectangle is as long as the sprite at that scale, slicing that way changes nothing, and each slice
  // would only cost triangles: a grid of cells at their sprite's size is one quad a cell.
  constexpr float kSameLength = 1e-3f;
  const Rect uv = sprite.Uv();
  std::array<std::vector<float>, 2> edges;
  std::array<std::vector<float>, 2> uvs;
  for (const int axis : {0, 1}) {
    edges[axis] = {area.min[axis], area.max[axis]};
    uvs[axis] = {uv.min[axis], uv.max[axis]};
    if (std::abs(area.Size()[axis] - sprite.size[axis] * scale) <= kSameLength * area.Size()[axis]) continue;
    // With borders of 20 at scale 1, an area from 0 to 200 is cut at 20 and 180. A sprite 100 wide
    // has its texture cut at 0.2 and 0.8 of its width, whatever the scale. Both lists must grow
    // together, as the loops below pair them by index.
    edges[axis].insert(edges[axis].begin() + 1,
                       {area.min[axis] + low[axis] * scale, area.max[axis] - high[axis] * scale});
    uvs[axis].insert(uvs[axis].begin() + 1, {uv.At(low / sprite.size)[axis], uv.At(1.f - high / sprite.size)[axis]});
  }
  for (std::size_t row = 0; row + 1 < edges[1].size(); ++row) {
    for (std::size_t column = 0; column + 1 < edges[0].size(); ++column) {
      const Rect slice{{edges[0][column], edges[1][row]}, {edges[0][column + 1], edges[1][row + 1]}};
      const Rect part{{uvs[0][column], uvs[1][row]}, {uvs[0][column + 1], uvs[1][row + 1]}};
      mesh.AddQuad(slice, part, color, DetailOf(uv));
    }
  }
}

/// Adds to `result` what `cut` leaves of each of the triangles.
void AddCut(Mesh& result, const std::vector<Vertex>& triangles, const auto& cut) {
  // Steps by whole triangles, so the number of vertices must be a multiple of three.
  for (auto corner = triangles.begin(); corner != triangles.end(); corner += 3) {
    std::vector<Vertex> polygon(corner, corner + 3);
    cut(polygon);
    const std::size_t first = result.vertices.size();
    result.vertices.insert(result.vertices.end(), polygon.begin(), polygon.end());
    // A clipped triangle stays convex, so a fan from its first corner covers it: four corners give
    // 0-1-2 and 0-2-3, and fewer than three give nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) result.AddTriangle(first, first + i - 1, first + i);
  }
}

/// Adds the wedge between two angles (clockwise from the top) that are at most half a turn apart.
void AddWedge(Mesh& result, const std::vector<Vertex>& triangles, const Rect& area, float from, float to) {
  const auto clockwiseOf = [&](float degrees) {
    // Scaling by the area's size makes 45 degrees point at the top right corner even when the area
    // is not square.
    const Vec2 ray = Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * area.Size();
    return Vec2(ray.y, -ray.x);
  };
  AddCut(result, triangles, [&](std::vector<Vertex>& polygon) {
    // Each cut keeps the side its direction points to. What two such cuts share is the wedge only
    // up to half a turn.
    ClipPolygon(polygon, area.Center(), clockwiseOf(from));
    ClipPolygon(polygon, area.Center(), -clockwiseOf(to));
  });
}
}  // namespace

void Image::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties("sprite", sprite_);
  properties("fit", fit_);
  properties("borderScale", borderScale_);
  properties("fill", fillMethod_);
  properties("amount", fillAmount_);
  properties("reverse", reverseFill_);
  properties("startAngle", startAngle_);
}

void Image::OnAwake() {
  const Node& node = OwnerNode();
  if (node.AnchorMin() == node.AnchorMax() && node.Size() == Vec2()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (ShownSprite()) OwnerNode().SetSize(ShownSprite()->size);
}

Vec2 Image::PreferredSize() const { return ShownSprite() ? ShownSprite()->size : Vec2(); }

void Image::SetFillMethod(FillMethod method, bool reverse) {
  Change(fillMethod_, method);
  Change(reverseFill_, reverse);
}

// NaN fails the comparison and so becomes 0, as negative amounts do.
void Image::SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? std::min(amount, 1.f) : 0.f); }

Paint Image::UsualPaint() const {
  const SpriteRef& sprite = ShownSprite();
  return sprite ? Paint{&shaders::kPicture, sprite->texture.get()} : Paint{};
}

void Image::BuildMesh(Mesh& mesh) {
  Rect area = OwnerNode().LocalRect();
  if (area.IsEmpty()) return;

  const SpriteRef& sprite = ShownSprite();
  if (!sprite) {
    mesh.AddQuad(area, kWholeTexture, GetColor(), DetailOf(kWholeTexture));
  } else if (fit_ == ImageFit::Stretch && sprite->HasBorder()) {
    AddNineSlice(mesh, *sprite, area, borderScale_, GetColor());
  } else {
    const Vec2 stretch = area.Size() / sprite->size;
    Rect uv = sprite->Uv();
    // A sprite of 100 by 50 in an area of 200 by 200 has stretch (2, 4), so it is shown at 200 by
    // 100. The area itself is narrowed, so a fill then runs over the picture and not the empty
    // bands.
    if (fit_ == ImageFit::Contain) area = Rect::Around(area.Center(), sprite->size * std::min(stretch.x, stretch.y));
    // In the same case the larger stretch, 4, wins: the texture keeps its full height and the
    // middle half of its width.
    if (fit_ == ImageFit::Cover) uv = Rect::Around(uv.Center(), uv.Size() * stretch / std::max(stretch.x, stretch.y));
    mesh.AddQuad(area, uv, GetColor(), DetailOf(sprite->Uv()));
  }
  if (fillMethod_ != FillMethod::None && fillAmount_ < 1) ApplyFill(mesh, area);
}

void Image::ApplyFill(Mesh& mesh, const Rect& area) const {
  // Copied before the mesh is cleared, since the cut parts are written back into it.
  const std::vector<Vertex> whole = mesh.Triangles();
  mesh.Clear();
  if (fillAmount_ <= 0) return;

  if (fillMethod_ == FillMethod::Radial) {
    const float sweep = fillAmount_ * kFullTurn;
    // A reversed fill ends at the start angle instead of beginning there, so the wedges below can
    // still run clockwise.
    const float from = reverseFill_ ? startAngle_ - sweep : startAngle_;
    AddWedge(mesh, whole, area, from, from + std::min(sweep, kHalfTurn));
    // An amount of 0.75 sweeps 270 degrees, drawn as one wedge of 180 and another of 90.
    if (sweep > kHalfTurn) AddWedge(mesh, whole, area, from + kHalfTurn, from + sweep);
    return;
  }
  const Vec2 axis = fillMethod_ == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
  // Reversed at 0.3, the edge lies at 0.7 and the part beyond it is kept. Only the coordinate
  // along the axis matters.
  const Vec2 edge = area.At(Vec2(reverseFill_ ? 1 - fillAmount_ : fillAmount_));
  AddCut(mesh, whole, [&](std::vector<Vertex>& polygon) { ClipPolygon(polygon, edge, reverseFill_ ? axis : -axis); });
}
