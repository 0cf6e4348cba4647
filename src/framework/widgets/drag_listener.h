// Passes the drags over its node on to callbacks.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"
#include "platform/ui/input/pointer_handlers.h"

struct DragEventParm {
  void Reset(Handle<Node> newTarget, Vec2 newPosition) {
    target = std::move(newTarget);
    position = newPosition;
  }
  // Leaves the target as it was, just as the other overload leaves the delta.
  void Reset(Vec2 newPosition, Vec2 newDelta) {
    position = newPosition;
    delta = newDelta;
  }

  /// The listener's node.
  Handle<Node> target;
  /// In screen pixels.
  Vec2 position;
  Vec2 delta;
};

class DragEventListener : public Component, public DragHandler {
 public:
  bool IsDraging() const { return isDraging_; }

  // The argument is a temporary made for this one call, so a callback must copy what it wants to
  // keep.
  Callback<const DragEventParm&> onBeginDrag;
  Callback<const DragEventParm&> onDrag;
  Callback<const DragEventParm&> onEndDrag;

 private:
  void OnBeginDrag(const PointerEvent& event) override {
    // Set before the callback runs: IsDraging() is already true inside onBeginDrag, and already
    // false inside onEndDrag.
    isDraging_ = true;
    onBeginDrag(DragInfo(event));
  }
  void OnDrag(const PointerEvent& event) override { onDrag(DragInfo(event)); }
  void OnEndDrag(const PointerEvent& event) override {
    isDraging_ = false;
    onEndDrag(DragInfo(event));
  }

  // Filled in the order of the fields of DragEventParm, which therefore must not be rearranged
  // alone.
  DragEventParm DragInfo(const PointerEvent& event) const { return {Owner(), event.position, event.delta}; }

  bool isDraging_ = false;
};
