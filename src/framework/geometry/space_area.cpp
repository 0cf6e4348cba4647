/*
 * Tests, clamps and picks points in a box or sphere centred on the owner node, and can outline the
 * shape in each late update. The bounds are computed from the node's current position on every
 * call, so nothing has to be refreshed when the node moves. PointInArea and ClampPoint call each
 * other, but for opposite shapes, so the calls end.
 */
#include "framework/geometry/space_area.h"

#include <numbers>

#include "core/helpers/random_helper.h"
#include "framework/geometry/vectors.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/polyline.h"

namespace {

constexpr int kBoxSides = 4;
constexpr int kCircleSides = 32;

}  // namespace

bool SpaceArae::PointInArea(Vec3 point) const {
  return IsBox() ? ClampPoint(point) == point : glm::distance(point, Center()) <= Radius;
}

Vec3 SpaceArae::ClampPoint(Vec3 point) const {
  if (IsBox()) return glm::clamp(point, Min(), Max());
  return PointInArea(point) ? point : Toward(point, Radius);
}

Vec3 SpaceArae::RandomPoint() const {
  Vec3 point;
  for (int axis = 0; axis < Vec3::length(); ++axis) point[axis] = RandomHelper::Random(Min()[axis], Max()[axis]);
  // The draw covers the enclosing cube. With Radius 2, an offset of (2, 2, 0) is about 2.83 away,
  // so it is moved along its own direction to a random distance from 0 to 2.
  if (IsBox() || glm::distance(point, Center()) < Radius) return point;
  return Toward(point, RandomHelper::Random(0.f, Radius));
}

void SpaceArae::Describe(Properties& properties) {
  properties("AreaType", AreaType);
  properties("Radius", Radius);
  properties("Size", Size);
  properties("IsDrawGizmos", IsDrawGizmos);
}

void SpaceArae::OnLateUpdate() {
  if (!IsDrawGizmos) return;
  // Turning (1, 1) by quarters gives the corners of a box; turning (1, 0) by small steps gives a circle.
  const int sides = IsBox() ? kBoxSides : kCircleSides;
  const auto corner = [&](int index) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(sides);
    return Vec2(Center()) + Vec2(HalfExtent()) * VectorExtensions::CCWRotaion({1, IsBox() ? 1 : 0}, angle);
  };
  // The last corner, at index sides, is a full turn and so closes the outline at the first.
  for (int side = 0; side < sides; ++side) FrameLines::Add(corner(side), corner(side + 1), kWhite);
}

Vec3 SpaceArae::Center() const { return VectorExtensions::ToWorldPos(Vec3(), Owner()); }

Vec3 SpaceArae::Toward(Vec3 point, float distance) const {
  // At the centre there is no direction, and normalizing a zero vector would give NaN.
  return point == Center() ? point : Center() + glm::normalize(point - Center()) * distance;
}
