/*
 * Builds image meshes as triangle fans around a centre point, for a rectangle with rounded corners
 * and for an ellipse. Each BuildMesh lists the rim points in order, and AddFan turns them into
 * vertices and triangles, closing the loop itself.
 */
#include "framework/widgets/round_images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/scene/properties.h"

namespace {

constexpr int kMinSegments = 5;
constexpr int kMaxSegments = 50;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The point of the unit circle that is `step` of `steps` along an arc of `arc` radians.
Vec2 OnArc(float arc, int step, int steps) {
  const float angle = arc * static_cast<float>(step) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle)};
}

void AddFan(Mesh& mesh, const Image& image, Vec2 center, const std::vector<Vec2>& rim) {
  const Vec2 size = image.OwnerNode().Size();
  if (size.x <= 0 || size.y <= 0) return;
  const Rect uv = image.ShownSprite() ? image.ShownSprite()->Uv() : Rect{};
  const auto addVertex = [&](Vec2 point) {
    // Points are relative to the node's centre, so dividing by the size gives -0.5 to 0.5 and
    // spans the sprite's rectangle.
    mesh.vertices.push_back({point, uv.Center() + uv.Size() * point / size, image.GetColor(), {uv.min, uv.max}});
  };

  addVertex(center);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    addVertex(rim[i]);
    // Vertex 0 is the centre and rim point i is vertex i + 1. With 4 rim points the last triangle
    // is 4, 0, 1.
    mesh.AddTriangle(i + 1, 0, (i + 1) % rim.size() + 1);
  }
}

}  // namespace

void RoundedCornerImage::SetSegements(int segements) {
  Change(segements_, std::clamp(segements, kMinSegments, kMaxSegments));
}

void RoundedCornerImage::SetSize(float size) { Change(size_, std::clamp(size, 0.f, 1.f)); }

void RoundedCornerImage::Describe(Properties& properties) {
  Image::Describe(properties);
  properties("segements", segements_);
  properties("size", size_);
}

void RoundedCornerImage::BuildMesh(Mesh& mesh) {
  const Vec2 half = OwnerNode().Size() / 2.f;
  Vec2 fillEdge = half;
  // The fill boundary runs from -half to half: a quarter fill with half width 50 puts it at -25.
  if (GetFillMethod() == FillMethod::Horizontal) fillEdge.x = half.x * (2 * FillAmount() - 1);
  if (GetFillMethod() == FillMethod::Vertical) fillEdge.y = half.y * (2 * FillAmount() - 1);

  const float radius = size_ * std::min(half.x, half.y);
  std::vector<Vec2> corner;
  // For a 100 by 60 node and size 0.2 the radius is 6, and the arc turns about (44, 24).
  for (int i = 0; i <= segements_; ++i) corner.push_back(half - radius + radius * OnArc(kFullTurn / 4, i, segements_));

  std::vector<Vec2> rim;
  for (const Vec2& quadrant : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (const Vec2& point : corner) rim.push_back(glm::min(point * quadrant, fillEdge));
    // Mirroring turns the arc round; this keeps the walk continuous.
    std::ranges::reverse(corner);
  }
  // The fan's centre is held to the fill edge too, or the mesh would reach past a fill below one
  // half.
  AddFan(mesh, *this, glm::min(Vec2(), fillEdge), rim);
}

void CricleImage::Describe(Properties& properties) {
  Image::Describe(properties);
  properties("segements", segements_);
}

void CricleImage::BuildMesh(Mesh& mesh) {
  std::vector<Vec2> rim;
  for (int i = 0; i < segements_; ++i) rim.push_back(OwnerNode().Size() / 2.f * OnArc(kFullTurn, i, segements_));
  AddFan(mesh, *this, {}, rim);
}
