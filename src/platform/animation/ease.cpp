#include "platform/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" curve; the other two directions are mirrored from it.
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kTension = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((kTension + 1) * t - kTension);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolic hops, each half as long as the next; the last ends at its top.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const float fromEnd = (1 - t) * kSpan;
  float middle = 0;
  float halfWidth = 1;
  while (fromEnd > middle + halfWidth) {
    middle += halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return Quad(halfWidth) - Quad(fromEnd - middle);
}

/// In the order of Ease, which lists In, Out and InOut for each.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};
enum class Direction { In, Out, InOut, Count };
constexpr int kDirections = static_cast<int>(Direction::Count);
static_assert(NamesOf(Ease{}).size() == 1 + kFamilies.size() * kDirections);
}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto curve = kFamilies[index / kDirections];
  switch (static_cast<Direction>(index % kDirections)) {
    case Direction::In:
      return curve(time);
    case Direction::Out:
      return 1 - curve(1 - time);
    default:
      return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
  }
}
