/*
 * Evaluates curves and damps angles with one scalar formula applied to each component of a Vec2 or
 * Vec3. The public overloads forward to templates, and damping also updates the caller's speed,
 * which must be handed back on the next frame.
 */
#include "framework/geometry/curves.h"

#include <cmath>

#include "core/helpers/math_helper.h"
#include "platform/scene/frame_time.h"

namespace UMath {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestSmoothing = 1e-4f;

template <class Vector>
Vector Bezier(Vector start, Vector center, Vector end, float time) {
  Vector point;
  for (int i = 0; i < Vector::length(); ++i)
    point[i] = static_cast<float>(MathHelper::BezierCurve(start[i], center[i], end[i], time));
  return point;
}

/// The exact motion of a critically damped spring over one frame.
float DampAngle(float current, float target, float& speed, float time) {
  // The floor keeps the division finite when time is 0 or negative.
  const float rate = 2 / std::max(time, kShortestSmoothing);
  const float delta = FrameTime::Delta();
  // The remainder picks the nearest equivalent angle: from 350 to 10 the gap is -20, not 340, so
  // the result heads for 370 and is not wrapped back into one turn.
  const float gap = std::remainder(current - target, kFullTurn);
  const float push = (speed + rate * gap) * delta;
  const float decay = std::exp(-rate * delta);
  const float gapLeft = (gap + push) * decay;
  // A change of sign means that the step passed the target; it then lands there with no speed
  // left.
  const bool overshoots = gap * gapLeft < 0;
  speed = overshoots ? 0 : (speed - rate * push) * decay;
  return current - gap + (overshoots ? 0 : gapLeft);
}

template <class Vector>
Vector DampAngles(Vector current, Vector target, Vector& speed, float time) {
  for (int i = 0; i < Vector::length(); ++i) current[i] = DampAngle(current[i], target[i], speed[i], time);
  return current;
}

}  // namespace

Vec3 BezierLerp(Vec3 start, Vec3 center, Vec3 end, float time) { return Bezier(start, center, end, time); }

Vec2 BezierLerp(Vec2 start, Vec2 center, Vec2 end, float time) { return Bezier(start, center, end, time); }

Vec3 SmoothDampAngle(Vec3 current, Vec3 target, Vec3& cureAngleSpeed, float time) {
  return DampAngles(current, target, cureAngleSpeed, time);
}

Vec2 SmoothDampAngle(Vec2 current, Vec2 target, Vec2& cureAngleSpeed, float time) {
  return DampAngles(current, target, cureAngleSpeed, time);
}

}  // namespace UMath
