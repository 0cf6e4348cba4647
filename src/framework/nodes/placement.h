// Setting a node's position, rotation and scale one axis at a time, or in a space chosen at run time.
#pragma once

#include "framework/nodes/axis.h"
#include "platform/scene/node.h"

/// Angles are degrees. The axis setters answer `t`, and leave one that is not live alone.
namespace TransformExtensions {

Handle<Node> SetPositionAxis(const Handle<Node>& t, Axis dir, float value);
Handle<Node> SetLocalPositionAxis(const Handle<Node>& t, Axis dir, float value);
Handle<Node> SetRotationAxis(const Handle<Node>& t, Axis dir, float value);
Handle<Node> SetLocalRotationAxis(const Handle<Node>& t, Axis dir, float value);
Handle<Node> SetScaleAxis(const Handle<Node>& t, Axis dir, float value);

Handle<Node> SetPosition(const Handle<Node>& t, Vec3 pos, bool isLocal);
Vec3 GetPosition(const Handle<Node>& t, bool isLocal);
Handle<Node> SetRotaion(const Handle<Node>& t, Vec3 value, bool isLocal);
Vec3 GetRotaion(const Handle<Node>& t, bool isLocal);

}  // namespace TransformExtensions
