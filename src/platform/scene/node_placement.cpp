// The half of Node that deals with rectangles and transforms.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

// Setting an equal value leaves the cached transform and the revision alone.
template <class T>
void Node::Place(T& field, const T& value) {
  if (field == value) return;
  field = value;
  InvalidatePlacement();
  if (active_) Scene::MarkChanged();
}

// Can stop at a stale node because everything below it is stale too: ResolvePlacement() resolves
// the parents before it clears a node's own flag.
void Node::InvalidatePlacement() {
  if (stale_) return;
  stale_ = true;
  for (const auto& child : children_) child->InvalidatePlacement();
}

void Node::ResolvePlacement() const {
  if (!stale_) return;
  // In a parent 200 wide, anchors at 0.25 and 0.75 with an extra size of 10 give 200 * 0.5 + 10 =
  // 110.
  size_ = ParentRect().Size() * (placement_.anchorMax - placement_.anchorMin) + placement_.extraSize;

  // Turning about y narrows the width and turning about x the height, hence the swapped angles: 60
  // degrees about y halves the width.
  const Vec2 foreshortening = glm::cos(glm::radians(Vec2{placement_.angles.y, placement_.angles.x}));
  Affine local = Affine::Compose(LocalPosition(), Rotation(), Scale() * foreshortening);
  // Scaling by s about a centre c equals scaling by s and then shifting by c * (1 - s). Width 100,
  // pivot 0 and squash 0.9 shift by 5, so the node spans 5 to 95.
  if (squash_ != 1)
    local = local * Affine::Compose(size_ * (0.5f - placement_.pivot) * (1 - squash_), 0, Vec2(squash_));
  world_ = parent_ ? parent_->WorldTransform() * local : local;
  stale_ = false;
  ++placementRevision_;
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Vec2 Node::AnchorPoint() const {
  return ParentRect().At(glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot));
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + placement_.anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetAnchoredPosition(Vec2 position) { Place(placement_.anchoredPosition, position); }

void Node::SetScale3(Vec3 scale) { Place(placement_.scale, scale); }

void Node::SetSquash(float squash) { Place(squash_, squash); }

void Node::SetAngles(Vec3 degrees) { Place(placement_.angles, degrees); }

// Leaves out squash and foreshortening, which WorldTransform() includes.
Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * Scale() : Scale(); }

float Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() + Rotation() : Rotation(); }

Vec2 Node::Size() const {
  ResolvePlacement();
  return size_;
}

void Node::SetSize(Vec2 size) {
  SetExtraSize(size - ParentRect().Size() * (placement_.anchorMax - placement_.anchorMin));
}

void Node::SetExtraSize(Vec2 size) { Place(placement_.extraSize, size); }

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Place(placement_.anchorMin, min);
  Place(placement_.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) { Place(placement_.pivot, pivot); }

void Node::Fill(const Insets& insets) {
  const Vec2 fromMin{insets.left, insets.bottom};
  const Vec2 fromMax{-insets.right, -insets.top};
  SetAnchors({0, 0}, {1, 1});
  // With insets of 10 left and 30 right in a parent 200 wide, the width becomes 200 - 40 = 160,
  // and a centred pivot sits at -10.
  SetExtraSize(fromMax - fromMin);
  SetAnchoredPosition(glm::mix(fromMin, fromMax, placement_.pivot));
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * placement_.pivot, size * (1.f - placement_.pivot)};
}

const Affine& Node::WorldTransform() const {
  ResolvePlacement();
  return world_;
}

// Resolves first so that pending changes count; several changes between two calls may raise it
// only once.
std::uint32_t Node::PlacementRevision() const {
  ResolvePlacement();
  return placementRevision_;
}
