/*
 * Finds where a line or a ray meets a plane with one shared solver; the two callers differ only in
 * how far back along the direction a crossing may lie.
 */
#include "framework/geometry/planes.h"

namespace UMath {
namespace {

/// The crossing, unless it lies before `earliest` along the ray.
bool Cross(const Ray& ray, const Plane& plane, float earliest, Vec3& cross) {
  const float approach = glm::dot(plane.normal, ray.direction);
  if (approach == 0) {
    cross = {};
    return false;
  }
  // Solves dot(normal, origin + distance * direction) = offset: for normal (0, 0, 1), offset 5,
  // origin z 1 and direction z 2 the distance is 2.
  const float distance = (plane.offset - glm::dot(plane.normal, ray.origin)) / approach;
  if (distance < earliest) return false;
  cross = ray.At(distance);
  return true;
}

}  // namespace

bool LinePanelCross(Vec3 point, Vec3 direction, const Plane& panel, Vec3& cross) {
  return Cross({point, direction}, panel, -Physics::kAnyDistance, cross);
}

bool RayPanelCross(const Ray& ray, const Plane& panel, Vec3& cross) { return Cross(ray, panel, 0, cross); }

}  // namespace UMath
