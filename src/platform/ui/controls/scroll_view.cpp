/*
 * Moves a content node behind a window by drag, wheel, glide and fling. Pointer events place the
 * content directly or set a glide target; OnLateUpdate() then picks one motion per frame: a drag
 * measures speed, otherwise a glide goes on, otherwise the content coasts. Range() gives the
 * positions at which the content fits the window, and Clamped() holds movement to them. Beginning
 * a drag or a glide clears the speed, so the motions do not add up.
 */
#include "platform/ui/controls/scroll_view.h"

#include <cmath>
#include <utility>

#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/layout/auto_layout.h"

namespace {
// Rates of exponential decay, per second.
constexpr float kFlingDecay = 2.5f;
constexpr float kOverrunDecay = 30;
constexpr float kGlideDecay = 12;
constexpr float kVelocityMemoryDecay = 20;

/// In units a second; anything slower has stopped.
constexpr float kRestSpeed = 8;
/// Nearer than this is there.
constexpr float kRestDistance = 0.5f;
constexpr float kUnitsPerNotch = 90;
/// How readily the content follows a pull past its end, at first.
constexpr float kStretchiness = 0.55f;

/// The share that is left after decaying for that long.
float Left(float decay, float seconds) { return std::exp(-decay * seconds); }

// The gap shrinks by elapsed time, not by frame: after 0.1 seconds about 30% of it is left. Decay
// alone would never arrive, hence the snap to the target.
Vec2 Approach(Vec2 from, Vec2 to, float seconds) {
  const Vec2 gap = (from - to) * Left(kGlideDecay, seconds);
  return glm::length(gap) < kRestDistance ? to : to + gap;
}

/// How far the content gives to a pull past its end: less and less, and never a whole window.
Vec2 Stretch(Vec2 pull, Vec2 window) {
  // Worked out per axis: a pull of 100 on a window of 100 gives 55 / 1.55, about 35. The floor of
  // 1 avoids a division by zero for an empty window.
  return pull * kStretchiness / (1.f + glm::abs(pull) * kStretchiness / glm::max(window, 1.f));
}
}  // namespace

void ScrollView::Describe(Properties& properties) {
  properties("content", content_);
  properties("horizontal", horizontal_);
  properties("vertical", vertical_);
  properties("draggable", draggable_);
  properties("inertia", inertia_);
  properties("elastic", elastic_);
  properties("clip", clip_);
}

Handle<Node> ScrollView::Content() const {
  // A content that was set wins over the first child. With neither, the handle is empty, and
  // Range() must not be called.
  return content_ || OwnerNode().ChildCount() == 0 ? content_ : OwnerNode().Child(0);
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void ScrollView::SetDraggable(bool draggable) {
  draggable_ = draggable;
  if (draggable) return;
  dragging_ = false;
  StopMoving();
}

Rect ScrollView::Range() const {
  const Node& content = *Content();
  const Rect window = Window().LocalRect();
  const Rect extent = Affine::Compose({}, 0, content.Scale()).Bounds(ContentRect());
  const Vec2 spare = glm::max(window.Size() - extent.Size(), 0.f);
  // A window from 0 to 100 and content from 0 to 300 give a max of 0 and a min of -200. Content 60
  // wide leaves 40 spare, which the pivot shares out; min then equals max, and nothing scrolls.
  const Vec2 max = window.min - extent.min + spare * content.Pivot();
  return {max - glm::max(extent.Size() - window.Size(), 0.f), max};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  return glm::mix(position, glm::clamp(position, range.min, range.max), Axes());
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized{0, 1};
  if (!Content()) return normalized;
  const Rect range = Range();
  for (const int axis : {0, 1}) {
    const float travel = range.Size()[axis];
    // An axis with no travel keeps its default, which also avoids a division by zero.
    if (travel > 0) normalized[axis] = (range.max[axis] - Content()->LocalPosition()[axis]) / travel;
  }
  return normalized;
}

void ScrollView::SetNormalized(int axis, float value) {
  if (!Content()) return;
  // Range() depends on sizes that layout may still change, so the refresh has to precede it.
  AutoLayout::RefreshTree(OwnerNode());
  StopMoving();
  Vec2 position = Content()->LocalPosition();
  // Mirrors NormalizedPosition(), where 0 stands for the range's max and 1 for its min.
  position[axis] = Range().At(Vec2(1 - value))[axis];
  Content()->SetLocalPosition(position);
}

void ScrollView::StopMoving() {
  velocity_ = {};
  glideTarget_.reset();
}

void ScrollView::GlideTo(Vec2 position) {
  velocity_ = {};
  glideTarget_ = position;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  // The longer way decides the axis, and a tie counts as vertical.
  return draggable_ && Content() && (way.x > way.y ? horizontal_ : vertical_);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!TakesDrag(event)) return;
  StopMoving();
  dragging_ = true;
  // Measured from where the pointer was before this event, so the movement that began the drag is
  // not lost.
  grip_ = Content()->LocalPosition() - ScreenToLocal(Window(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !Content()) return;
  const Vec2 wanted = glm::mix(Content()->LocalPosition(), ScreenToLocal(Window(), event.position) + grip_, Axes());
  const Vec2 inside = Clamped(wanted);
  // The stretch is derived from the pointer each time, not from the stretched position, so it does
  // not compound.
  Content()->SetLocalPosition(elastic_ ? inside + Stretch(wanted - inside, Window().Size()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia_) velocity_ = {};
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!draggable_ || dragging_ || !Content()) return;
  // Most mice have one wheel, which then serves a view that only scrolls sideways.
  const Vec2 notches = vertical_ ? event.wheel : Vec2{event.wheel.x - event.wheel.y, 0};
  // Notches add to a pending target, so quick turns add up: two aim 180 units away, as far as the
  // range allows.
  GlideTo(Clamped(glideTarget_.value_or(Content()->LocalPosition()) - notches * Axes() * kUnitsPerNotch));
}

void ScrollView::Glide(float seconds) {
  const Vec2 target = Clamped(*glideTarget_);
  const Vec2 position = Approach(Content()->LocalPosition(), target, seconds);
  Content()->SetLocalPosition(position);
  // Approach() returns the target itself once near, so this exact comparison does come true.
  if (position == target) glideTarget_.reset();
}

void ScrollView::Coast(float seconds) {
  const Handle<Node> pressed = EventSystem::PressedNode();
  const bool caught = Input::WasPointerPressed() && pressed && pressed->IsWithin(OwnerNode());
  if (caught || glm::length(velocity_) < kRestSpeed) velocity_ = {};

  const Vec2 position = Content()->LocalPosition() + velocity_ * seconds;
  const Vec2 inside = Clamped(position);
  // Content at rest but out of range goes on from here, which brings it back after a pull past the
  // end.
  if (inside == position && velocity_ == Vec2()) return;
  for (const int axis : {0, 1}) {
    velocity_[axis] *= Left(inside[axis] == position[axis] ? kFlingDecay : kOverrunDecay, seconds);
  }
  Content()->SetLocalPosition(elastic_ ? Approach(position, inside, seconds) : inside);
}

void ScrollView::OnAwake() {
  PointerTarget::OnAwake();
  if (!Content()) return;
  if (clip_) Window().GetOrAdd<ClipRect>();
  lastPosition_ = Content()->LocalPosition();
}

void ScrollView::OnLateUpdate() {
  const float seconds = FrameTime::UnscaledDelta();
  if (!Content() || seconds <= 0) return;
  if (dragging_) {
    const Vec2 speed = (Content()->LocalPosition() - lastPosition_) / seconds;
    // At 0.016 seconds a frame, about 73% of the old speed is kept, so one still frame before
    // release does not end a fling.
    velocity_ = glm::mix(speed, velocity_, Left(kVelocityMemoryDecay, seconds));
  } else if (glideTarget_) {
    Glide(seconds);
  } else if (draggable_) {
    Coast(seconds);
  }

  const Vec2 position = Content()->LocalPosition();
  // Compared with the previous frame's position, so moves made by other code are reported too.
  if (std::exchange(lastPosition_, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMoving();
}
