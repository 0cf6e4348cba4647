// Boxes that rays can hit and that notice when they touch. Nothing moves by itself.
#pragma once

#include <limits>
#include <vector>

#include "platform/scene/node.h"

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright box in the world.
struct Box {
  Vec3 min;
  Vec3 max;
};

/// The upright box around `size`, as the node is placed. Layout: size, center, layer, flat.
class BoxCollider final : public Component {
 public:
  Box WorldBox() const;
  void Describe(Properties& properties) override;

  Vec3 size{1, 1, 1};
  Vec3 center;
  /// From 0 to 31: its bit in a ray's mask.
  int layer = 0;
  /// A flat box ignores depth and touches only other flat ones. Rays pass through it.
  bool flat = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct Contact {
  enum class Phase { Begin, Stay, End };

  Phase phase = Phase::Begin;
  /// Whether the two boxes are flat ones.
  bool flat = false;
  /// At the end of a contact it may be gone.
  Handle<BoxCollider> other;
};

/// A component that implements this is told, once in each frame, about the contacts of the boxes on its node.
class ContactReceiver {
 public:
  virtual void OnContact(const Contact& contact) = 0;

 protected:
  ~ContactReceiver() = default;
};

struct RayHit {
  Handle<BoxCollider> collider;
  Vec3 point;
  float distance = 0;
};

namespace Physics {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
/// Every layer but 2, which is for boxes that rays should miss.
inline constexpr int kDefaultLayers = ~(1 << 2);

/// The node's z and that of all its parents.
float WorldZ(const Node& node);
/// Where the ray enters each box, nearest first.
std::vector<RayHit> CastRay(const Ray& ray, float maxDistance = kAnyDistance, int layers = kDefaultLayers);
/// The frame's step: reports the contacts that began, went on and ended.
void ReportContacts();

}  // namespace Physics
