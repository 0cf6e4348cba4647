// Follows one mouse or finger through hovering, pressing and dragging, and tells the handlers concerned.
#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/input/pointer_handlers.h"

class PointerTracker {
 public:
  void Move(Vec2 position);
  /// Answers the node that took the press. A press on what has only just come under the pointer goes to no handler,
  /// though it may still become a drag.
  Handle<Node> Press(Vec2 position);
  /// The latest press came too soon after what is under it came there.
  bool WasPressRefused() const { return isRefused_; }
  void Release(Vec2 position);
  /// Ends the press, if there is one, without a click.
  void Cancel();
  void Leave();
  void TurnWheel(Vec2 notches);

 private:
  void Locate(Vec2 position);
  void Hover(const Handle<Node>& hit);
  void TryToBeginDrag();
  void EndPress(bool mayClick);

  PointerEvent event_;
  /// From the topmost node under the pointer up to its top node.
  std::vector<Handle<Node>> hovered_;
  /// What was topmost when the press began; a drag climbs from there.
  Handle<Node> pressHit_;
  Handle<Node> pressed_;
  Handle<Node> dragged_;
  bool isRefused_ = false;
};
