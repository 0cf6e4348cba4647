// What a component derives from to be told of the pointer. An event starts at the topmost node under the pointer and
// climbs to the nearest node with a handler that takes it; every such handler of that one node is told.
#pragma once

#include "core/geometry.h"
#include "core/lifetime.h"

class Node;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  /// The movement since the previous event.
  Vec2 delta;
  Vec2 pressPosition;
  /// Notches turned, for a wheel event; y is positive away from the player.
  Vec2 wheel;
  /// The topmost node under the pointer.
  Handle<Node> hit;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;

  /// False lets the press climb on.
  virtual bool TakesPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down, wherever the press ends, and also when a drag takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Follows the up of a press that ended on this node and did not become a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// Told when the pointer comes onto, and goes off, its node or anything inside it. These do not stop at the nearest.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// Asked once the press has moved some way. False lets the drag climb on.
  virtual bool TakesDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;

  /// False lets the turn climb on.
  virtual bool TakesWheel() const { return true; }
  virtual void OnWheel(const PointerEvent& event) = 0;
};
