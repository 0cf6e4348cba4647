// Positions between the world and a node's own space, mirror images, and small conveniences for vectors.
#pragma once

#include <array>
#include <span>

#include "framework/geometry/planes.h"

namespace VectorExtensions {

/// Both answer their input unchanged when the node is not live.
Vec2 ToWorldPos(Vec2 lcoal, const Handle<Node>& transform);
Vec3 ToWorldPos(Vec3 lcoal, const Handle<Node>& transform);
Vec2 ToLocalPos(Vec2 worldPos, const Handle<Node>& obj);
Vec3 ToLocalPos(Vec3 worldPos, const Handle<Node>& obj);

/// The plane's normal must be of unit length.
Vec3 MirrorPoint(Vec3 src, const Plane& panel);
/// `line` is (a, b, c) for a * x + b * y = c.
Vec2 MirrorPoint(Vec2 src, Vec3 line);

inline std::array<float, 3> ToArray(Vec3 src) { return {src.x, src.y, src.z}; }
inline Vec3 V3(Vec2 src, float z = 0) { return {src, z}; }
/// Turns anticlockwise by `angle` radians.
Vec2 CCWRotaion(Vec2 src, float angle);
/// Components that are 0 stay 0.
Vec3 Reciprocal(Vec3 src);
Vec2 Reciprocal(Vec2 src);
/// The length of the path through the points.
float Distance(std::span<const Vec3> points);
float Distance(std::span<const Vec2> points);

}  // namespace VectorExtensions
