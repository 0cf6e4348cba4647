// What lies in the world under a position on the screen.
#pragma once

#include "framework/geometry/planes.h"
#include "platform/ui/graphics/camera.h"

namespace CameraExtensions {

/// From the camera's depth straight into the world.
inline Ray RayThrough(const Camera& camera, Vec2 screenPosition) {
  return {{camera.ScreenToWorld(screenPosition), Physics::WorldZ(camera.OwnerNode())}, {0, 0, 1}};
}

/// The T on or above the nearest box under the position that has one. `layer` is a mask.
template <class T>
Handle<T> ScrrenPosCast(const Camera& camera, Vec2 scrrenPos, float maxDistance = Physics::kAnyDistance,
                        int layer = Physics::kDefaultLayers) {
  for (const RayHit& hit : Physics::CastRay(RayThrough(camera, scrrenPos), maxDistance, layer)) {
    if (const Handle<T> found = hit.collider->OwnerNode().GetInParents<T>()) return found;
  }
  return {};
}

template <class T>
Handle<T> ScrrenPosCast(const Camera& camera, Vec2 scrrenPos, int layer) {
  return ScrrenPosCast<T>(camera, scrrenPos, Physics::kAnyDistance, layer);
}

/// Projects the position onto the plane through `point`.
inline bool ScreenPointToWorlPanel(const Camera& camera, Vec2 pos, Vec3 normal, Vec3 point, Vec3& cross) {
  return UMath::RayPanelCross(RayThrough(camera, pos), {normal, glm::dot(normal, point)}, cross);
}

}  // namespace CameraExtensions
