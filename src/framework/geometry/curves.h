// Smooth motion: along a curve, and toward an angle.
#pragma once

#include "core/geometry.h"

namespace UMath {

/// The point at `time`, from 0 to 1, on the quadratic curve from `start` to `end` that is drawn toward `center`.
Vec3 BezierLerp(Vec3 start, Vec3 center, Vec3 end, float time);
Vec2 BezierLerp(Vec2 start, Vec2 center, Vec2 end, float time);

/// One frame's step toward `target`, in degrees and the short way round, which takes about `time` seconds in all and
/// never overshoots. The caller keeps `cureAngleSpeed` from frame to frame.
Vec3 SmoothDampAngle(Vec3 current, Vec3 target, Vec3& cureAngleSpeed, float time);
Vec2 SmoothDampAngle(Vec2 current, Vec2 target, Vec2& cureAngleSpeed, float time);

}  // namespace UMath
