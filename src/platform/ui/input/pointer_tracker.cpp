/*
 * Turns positions of one pointer into calls on handlers. Move, Press and TurnWheel first locate
 * the topmost node, which also updates the hover chain, then climb from a node to the nearest one
 * with a willing handler. A press lives in pressHit_ and pressed_ until EndPress clears them or a
 * drag takes over in dragged_.
 */
#include "platform/ui/input/pointer_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/log.h"
#include "platform/ui/input/hit_test.h"

namespace {
/// How far a press must move to become a drag, as a share of the screen's height. Roomy, since a hurried daub slides.
constexpr float kDragThreshold = 0.025f;

// The handler classes are not components themselves, so this casts sideways within the object. A
// component that is not running counts as having no handler.
template <class Handler>
Handler* RunningAs(Component* component) {
  return component && component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The nearest node from `start` upward that has a handler for which `takes` holds.
template <class Handler, class Takes>
Handle<Node> Climb(const Handle<Node>& start, Takes takes) {
  for (Node* node = start.Get(); node; node = node->ParentNode()) {
    for (const auto& component : node->Components()) {
      const Handler* handler = RunningAs<Handler>(component.get());
      if (handler && std::invoke(takes, *handler)) return node;
    }
  }
  return {};
}

/// Any handler may destroy the node or its other handlers.
template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (const Handle<Component>& component : node->GetAll<Component>()) {
    if (Handler* handler = RunningAs<Handler>(component.Get())) {
      Log::Protect("a pointer handler", [&] { (handler->*step)(event); });
    }
  }
}

Handle<Node> PressTaker(const Handle<Node>& hit) { return Climb<PressHandler>(hit, &PressHandler::TakesPress); }
}  // namespace

void PointerTracker::Locate(Vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  event_.hit = NodeAt(position);
  Hover(event_.hit);
}

void PointerTracker::Hover(const Handle<Node>& hit) {
  std::vector<Handle<Node>> chain;
  for (Node* node = hit.Get(); node; node = node->ParentNode()) chain.emplace_back(node);
  // Stored before anything is sent, so that a handler that causes another Hover is compared with
  // the new chain. Going from one button to another in the same panel sends an exit and an enter
  // to the buttons and nothing to the panel, which is in both chains.
  const std::vector<Handle<Node>> before = std::exchange(hovered_, chain);
  for (const Handle<Node>& node : before) {
    if (std::ranges::find(chain, node) == chain.end()) Send(node, &HoverHandler::OnPointerExit, event_);
  }
  for (const Handle<Node>& node : chain) {
    if (std::ranges::find(before, node) == before.end()) Send(node, &HoverHandler::OnPointerEnter, event_);
  }
}

void PointerTracker::Move(Vec2 position) {
  Locate(position);
  // Hovering has been refreshed by now, since nodes may move under a resting pointer, but a drag
  // needs real movement.
  if (event_.delta == Vec2()) return;
  if (pressHit_) TryToBeginDrag();
  Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerTracker::TryToBeginDrag() {
  // On a screen 1080 pixels high this is 27 pixels, measured straight from where the press began.
  const float threshold = kDragThreshold * static_cast<float>(Screen::Size().height);
  if (glm::distance(event_.position, event_.pressPosition) < threshold) return;
  dragged_ = Climb<DragHandler>(pressHit_, [&](const DragHandler& handler) { return handler.TakesDrag(event_); });
  // With no taker the press lives on, so each later move past the threshold asks again, and a
  // click is still possible.
  if (!dragged_) return;

  pressHit_ = nullptr;
  // When one node has both, it keeps its press during the drag and gets the up from EndPress.
  if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
  Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

Handle<Node> PointerTracker::Press(Vec2 position) {
  // Ends a press that was never released, so that its handlers still get their up.
  Cancel();
  Locate(position);
  event_.delta = {};
  event_.pressPosition = position;
  pressHit_ = event_.hit;
  isRefused_ = !HasBeenSeenAt(position);
  pressed_ = isRefused_ ? nullptr : PressTaker(pressHit_);
  // Taken before the handlers run, since they may change pressed_. When no handler took the press,
  // the topmost node is answered instead.
  const Handle<Node> taker = pressed_ ? pressed_ : pressHit_;
  Send(pressed_, &PressHandler::OnPointerDown, event_);
  return taker;
}

void PointerTracker::Release(Vec2 position) {
  Move(position);
  // The move above may still start a drag, which rules out the click. If neither the press nor the
  // release found a taker the two compare equal, but then there is no node to send to.
  EndPress(!dragged_.WasSet() && PressTaker(event_.hit) == pressed_);
}

void PointerTracker::Cancel() { EndPress(/*mayClick=*/false); }

void PointerTracker::EndPress(bool mayClick) {
  pressHit_ = nullptr;
  // Emptied before sending, so a handler that calls Cancel does not cause a second up.
  const Handle<Node> pressed = std::exchange(pressed_, nullptr);
  Send(pressed, &PressHandler::OnPointerUp, event_);
  if (mayClick) Send(pressed, &PressHandler::OnPointerClick, event_);
  Send(std::exchange(dragged_, nullptr), &DragHandler::OnEndDrag, event_);
}

void PointerTracker::Leave() { Hover(nullptr); }

void PointerTracker::TurnWheel(Vec2 notches) {
  Locate(event_.position);
  // A copy, so that the notches do not stay in event_ and show up in later events.
  PointerEvent event = event_;
  event.wheel = notches;
  Send(Climb<WheelHandler>(event.hit, &WheelHandler::TakesWheel), &WheelHandler::OnWheel, event);
}
