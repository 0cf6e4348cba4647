/*
 * Keeps a per-run list of enabled box colliders and answers two questions about it: which boxes a
 * ray enters, and which boxes touch. World boxes are worked out from the nodes at each call, so
 * the list needs no update when a node moves. ReportContacts() compares the pairs found now with
 * those of its previous call, and tells the receivers on both nodes what began, went on or ended.
 */
#include "platform/scene/physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/run_state.h"
#include "platform/scene/log.h"
#include "platform/scene/properties.h"

namespace {

constexpr int kLayerCount = 32;

// One direction of a contact: the node of `first` is told about `second`.
struct Touch {
  Handle<BoxCollider> first;
  Handle<BoxCollider> second;
  bool flat;

  bool operator==(const Touch&) const = default;
};

struct World {
  std::vector<Handle<BoxCollider>> colliders;
  std::vector<Touch> touches;
};

bool AreTouching(const BoxCollider& first, const BoxCollider& second) {
  if (first.flat != second.flat || &first.OwnerNode() == &second.OwnerNode()) return false;
  const Box a = first.WorldBox();
  const Box b = second.WorldBox();
  // Boxes that only share an edge count as touching: 0 to 1 and 1 to 2 are not apart.
  for (int axis = 0; axis < (first.flat ? 2 : 3); ++axis) {
    if (a.max[axis] < b.min[axis] || b.max[axis] < a.min[axis]) return false;
  }
  return true;
}

std::vector<Touch> FindTouches(const std::vector<Handle<BoxCollider>>& colliders) {
  std::vector<Touch> touches;
  for (auto first = colliders.begin(); first != colliders.end(); ++first) {
    for (auto second = first + 1; second != colliders.end(); ++second) {
      if (!AreTouching(**first, **second)) continue;
      // Both ways round, since both sides are told.
      touches.push_back({*first, *second, (*first)->flat});
      touches.push_back({*second, *first, (*first)->flat});
    }
  }
  return touches;
}

void Report(const Touch& touch, Contact::Phase phase) {
  if (!touch.first) return;
  for (const Handle<Component>& component : touch.first->OwnerNode().GetAll<Component>()) {
    if (auto* receiver = dynamic_cast<ContactReceiver*>(component.Get())) {
      Log::Protect("contact", [&] { receiver->OnContact({phase, touch.flat, touch.second}); });
    }
  }
}

/// How far along the ray it enters the box: where it has passed the near side of all three pairs of sides.
std::optional<float> EntryDistance(const Ray& ray, const Box& box, float maxDistance) {
  // Starting at 0 lets a ray from inside the box enter at once, and rejects boxes behind it, whose
  // exit is negative.
  float entry = 0;
  float exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis];
    const float toMax = box.max[axis] - ray.origin[axis];
    if (const float speed = ray.direction[axis]; speed != 0) {
      // Min and max allow for a ray running backwards: from 5 towards 0, a box from 2 to 4 is
      // entered at 1 and left at 3.
      entry = std::max(entry, std::min(toMin / speed, toMax / speed));
      exit = std::min(exit, std::max(toMin / speed, toMax / speed));
    } else if (toMin > 0 || toMax < 0) {
      return std::nullopt;
    }
  }
  return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

Box BoxCollider::WorldBox() const {
  const Rect face = OwnerNode().WorldTransform().Bounds(Rect::Around(Vec2(center), Vec2(size)));
  // Depth is not scaled with the node: a world z of 3, center.z 0.5 and size.z 2 give 2.5 to 4.5.
  const float z = Physics::WorldZ(OwnerNode()) + center.z;
  return {{face.min, z - size.z / 2}, {face.max, z + size.z / 2}};
}

void BoxCollider::Describe(Properties& properties) {
  properties("size", size);
  properties("center", center);
  properties("layer", layer);
  properties("flat", flat);
}

void BoxCollider::OnEnable() { RunState<World>().colliders.emplace_back(this); }

void BoxCollider::OnDisable() { std::erase(RunState<World>().colliders, Handle(this)); }

namespace Physics {

float WorldZ(const Node& node) { return node.Z() + (node.ParentNode() ? WorldZ(*node.ParentNode()) : 0); }

std::vector<RayHit> CastRay(const Ray& ray, float maxDistance, int layers) {
  // A zero vector cannot be normalized.
  if (ray.direction == Vec3()) return {};
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::vector<RayHit> hits;
  for (const auto& collider : RunState<World>().colliders) {
    // The range test comes before the shift, which is undefined for a negative count or one past
    // the width.
    const bool inMask = collider->layer >= 0 && collider->layer < kLayerCount && (layers >> collider->layer & 1) != 0;
    if (collider->flat || !inMask) continue;
    if (const auto distance = EntryDistance(unit, collider->WorldBox(), maxDistance)) {
      hits.push_back({collider, unit.At(*distance), *distance});
    }
  }
  // Boxes at equal distance keep the order in which they were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

void ReportContacts() {
  World& world = RunState<World>();
  // Both lists are local, so receivers that enable or disable boxes do not disturb the loops. A
  // disabled box is missing from `now`, which ends its contacts at the next call.
  const std::vector<Touch> now = FindTouches(world.colliders);
  const std::vector<Touch> before = std::exchange(world.touches, now);
  for (const Touch& touch : before) {
    if (std::ranges::count(now, touch) == 0) Report(touch, Contact::Phase::End);
  }
  for (const Touch& touch : now) {
    Report(touch, std::ranges::count(before, touch) == 0 ? Contact::Phase::Begin : Contact::Phase::Stay);
  }
}

}  // namespace Physics
