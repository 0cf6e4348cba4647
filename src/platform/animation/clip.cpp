/*
 * Works out what a clip shows at a given moment and which events lie between two moments. Playing
 * time is unbounded for a loop: Wrap folds it into the clip before Track::Apply looks up the keys,
 * while EventsBetween takes it unfolded, so that passes across a loop's seam are counted. A small
 * tolerance is shared by the key, end and event tests.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/image.h"

namespace {
/// Frame times are sums of floats; a moment this close counts as reached.
constexpr double kTolerance = 1e-4;

// Any axis that is not where the last call left it has been moved by others, and its new place
// becomes the rest. With rest 100 and offset 10 the node shows at 110; if code then moves it to
// 200, the next call takes 200 as the rest and shows 210.
void ApplyOffset(Vec2 offset, Node& target, RestPosition& position) {
  const Vec2 current = target.AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (current[axis] != position.shown[axis]) position.rest[axis] = current[axis];
  }
  position.shown = position.rest + offset;
  target.SetAnchoredPosition(position.shown);
}
}  // namespace

void Track::Apply(float seconds, Node& target, RestPositions& restPositions) const {
  // Finds the first key still ahead; the one before it is held. Before the first key, that key's
  // value is shown.
  const auto next = std::ranges::upper_bound(keys, seconds + static_cast<float>(kTolerance), {}, &Keyframe::time);
  const Keyframe& held = next == keys.begin() ? *next : *std::prev(next);
  glm::vec4 value = held.value;
  if (next != keys.begin() && next != keys.end()) {
    // The ease belongs to the key being approached. Within the tolerance `seconds` may lie just
    // short of held.time, and Eased turns that negative share into 0.
    value += (next->value - value) * Eased(next->ease, (seconds - held.time) / (next->time - held.time));
  }

  switch (property) {
    case TrackProperty::Position:
      return target.SetAnchoredPosition(Vec2(value));
    case TrackProperty::Offset:
      return ApplyOffset(Vec2(value), target, restPositions[path]);
    case TrackProperty::X:
      return target.SetAnchoredPosition({value.x, target.AnchoredPosition().y});
    case TrackProperty::Y:
      return target.SetAnchoredPosition({target.AnchoredPosition().x, value.x});
    case TrackProperty::Scale:
      return target.SetScale(Vec2(value));
    case TrackProperty::Rotation:
      return target.SetRotation(value.x);
    case TrackProperty::Size:
      return target.SetSize(Vec2(value));
    case TrackProperty::Alpha:
      return target.GetOrAdd<CanvasGroup>()->SetAlpha(value.x);
    case TrackProperty::Color:
      return target.Require<Graphic>()->SetColor({value.r, value.g, value.b, value.a});
    case TrackProperty::Fill:
      return target.Require<Image>()->SetFillAmount(value.x);
    case TrackProperty::Active:
      // Active and Sprite cannot be blended, so they switch when a key is reached.
      return target.SetActive(held.value.x != 0);
    case TrackProperty::Sprite:
      return target.Require<Image>()->SetSprite(held.sprite);
  }
}

bool Clip::EndsAt(double time, bool backwards) const {
  return loop == ClipLoop::Once && (backwards ? time <= kTolerance : time >= length - kTolerance);
}

float Clip::Wrap(double time) const {
  if (loop == ClipLoop::Once) return static_cast<float>(time);
  // With length 2, time 3 leaves a remainder of -1 from the period of 4, and so shows second 1 on
  // the way back.
  if (loop == ClipLoop::Yoyo) return static_cast<float>(std::abs(std::remainder(time, 2.0 * length)));
  // Rounding down keeps backward loops in range: with length 2, time -0.5 becomes 1.5.
  return static_cast<float>(time - length * std::floor(time / length));
}

std::vector<const ClipEvent*> Clip::EventsBetween(double from, double to, bool includeFrom) const {
  const double direction = to < from ? -1 : 1;
  const double span = std::abs(to - from) + kTolerance;
  const double period = loop == ClipLoop::Yoyo ? 2.0 * length : length;

  std::multimap<double, const ClipEvent*> byDistance;
  const auto collect = [&](double time, const ClipEvent& event) {
    const double nearest = includeFrom ? -kTolerance : kTolerance;
    double distance = (time - from) * direction;
    // Moves the distance by whole periods to the first pass ahead. With a repeating length of 2,
    // playing from 5.9 to 6.3, an event at 0.2 starts at -5.7 and becomes 0.3, which is within the
    // span.
    if (loop != ClipLoop::Once) distance -= period * std::floor((distance - nearest) / period);
    for (; distance >= nearest && distance < span; distance += period) {
      byDistance.emplace(distance, &event);
      if (loop == ClipLoop::Once) break;
    }
  };
  for (const ClipEvent& event : events) {
    collect(event.time, event);
    // A yoyo passes an event again on the way back, unless it lies at a turning point.
    if (loop == ClipLoop::Yoyo && event.time > 0 && event.time < length) collect(-event.time, event);
  }

  std::vector<const ClipEvent*> passed;
  for (const auto& [distance, event] : byDistance) passed.push_back(event);
  return passed;
}
