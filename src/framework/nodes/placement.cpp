/*
 * Reads and writes a node's placement as three-part vectors, in its parent's space or the world's.
 * An axis setter reads the whole vector, replaces the chosen part and writes it back in the same
 * space. The z of a position is one value for both spaces, and so are the x and y angles.
 */
#include "framework/nodes/placement.h"

namespace TransformExtensions {

Handle<Node> SetPositionAxis(const Handle<Node>& t, Axis dir, float value) {
  return t ? SetPosition(t, WithAxis(GetPosition(t, false), dir, value), false) : t;
}

Handle<Node> SetLocalPositionAxis(const Handle<Node>& t, Axis dir, float value) {
  return t ? SetPosition(t, WithAxis(GetPosition(t, true), dir, value), true) : t;
}

Handle<Node> SetRotationAxis(const Handle<Node>& t, Axis dir, float value) {
  return t ? SetRotaion(t, WithAxis(GetRotaion(t, false), dir, value), false) : t;
}

Handle<Node> SetLocalRotationAxis(const Handle<Node>& t, Axis dir, float value) {
  return t ? SetRotaion(t, WithAxis(GetRotaion(t, true), dir, value), true) : t;
}

Handle<Node> SetScaleAxis(const Handle<Node>& t, Axis dir, float value) {
  if (t) t->SetScale3(WithAxis(t->Scale3(), dir, value));
  return t;
}

Handle<Node> SetPosition(const Handle<Node>& t, Vec3 pos, bool isLocal) {
  if (!t) return t;
  if (isLocal) {
    t->SetLocalPosition(Vec2(pos));
  } else {
    t->SetWorldPosition(Vec2(pos));
  }
  t->SetZ(pos.z);
  return t;
}

// `t` must be live here; the axis setters test it before they call.
Vec3 GetPosition(const Handle<Node>& t, bool isLocal) {
  return {isLocal ? t->LocalPosition() : t->WorldPosition(), t->Z()};
}

Handle<Node> SetRotaion(const Handle<Node>& t, Vec3 value, bool isLocal) {
  if (!t) return t;
  // The z angle is stored relative to the parent: a world rotation of 90 under a parent at 30 is
  // stored as 60.
  if (!isLocal && t->Parent()) value.z -= t->Parent()->WorldRotation();
  t->SetAngles(value);
  return t;
}

Vec3 GetRotaion(const Handle<Node>& t, bool isLocal) {
  return {Vec2(t->Angles()), isLocal ? t->Rotation() : t->WorldRotation()};
}

}  // namespace TransformExtensions
