// Where rays and lines cross a plane.
#pragma once

#include "platform/scene/physics.h"

/// The points p for which dot(normal, p) is `offset`.
struct Plane {
  Vec3 normal;
  float offset = 0;
};

namespace UMath {

/// False with `cross` zeroed when they are parallel.
bool LinePanelCross(Vec3 point, Vec3 direction, const Plane& panel, Vec3& cross);
/// The same, and false with `cross` untouched when the plane lies behind the ray.
bool RayPanelCross(const Ray& ray, const Plane& panel, Vec3& cross);

}  // namespace UMath
