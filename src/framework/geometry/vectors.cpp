/*
 * Converts points between a node's space and the world, and mirrors, turns, inverts and measures
 * vectors. The Vec2 forms of MirrorPoint and Reciprocal go through the Vec3 ones with z at 0 and
 * drop it again.
 */
#include "framework/geometry/vectors.h"

#include <cmath>

namespace VectorExtensions {
namespace {

template <class Point>
float PathLength(std::span<const Point> points) {
  float length = 0;
  // Starting at 1 makes an empty span or a single point measure 0.
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

}  // namespace

Vec2 ToWorldPos(Vec2 lcoal, const Handle<Node>& transform) { return transform ? transform->ToWorld(lcoal) : lcoal; }

Vec3 ToWorldPos(Vec3 lcoal, const Handle<Node>& transform) {
  // Only x and y go through the node's transform; z is merely shifted by the node's world z, and
  // ToLocalPos subtracts the same amount.
  return transform ? V3(transform->ToWorld(Vec2(lcoal)), lcoal.z + Physics::WorldZ(*transform)) : lcoal;
}

Vec2 ToLocalPos(Vec2 worldPos, const Handle<Node>& obj) { return obj ? obj->ToLocal(worldPos) : worldPos; }

Vec3 ToLocalPos(Vec3 worldPos, const Handle<Node>& obj) {
  return obj ? V3(obj->ToLocal(Vec2(worldPos)), worldPos.z - Physics::WorldZ(*obj)) : worldPos;
}

Vec3 MirrorPoint(Vec3 src, const Plane& panel) {
  // The bracket is the signed distance to the plane, and going back twice that far lands on the
  // other side: normal (0, 1, 0), offset 2 and y 5 give 5 - 2 * 3 = -1.
  return src - 2 * (glm::dot(panel.normal, src) - panel.offset) * panel.normal;
}

Vec2 MirrorPoint(Vec2 src, Vec3 line) { return Vec2(MirrorPoint(V3(src), Plane{{line.x, line.y, 0}, line.z})); }

Vec2 CCWRotaion(Vec2 src, float angle) {
  return {src.x * std::cos(angle) - src.y * std::sin(angle), src.x * std::sin(angle) + src.y * std::cos(angle)};
}

Vec3 Reciprocal(Vec3 src) {
  const auto invert = [](float value) { return value == 0 ? 0 : 1 / value; };
  return {invert(src.x), invert(src.y), invert(src.z)};
}

Vec2 Reciprocal(Vec2 src) { return Vec2(Reciprocal(V3(src))); }

float Distance(std::span<const Vec3> points) { return PathLength(points); }

float Distance(std::span<const Vec2> points) { return PathLength(points); }

}  // namespace VectorExtensions
