// Components that turn what the pointer does on their node into signals. Layout: interactable.
#pragma once

#include "core/signal.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_handlers.h"

class PointerListener : public PointerTarget {
 public:
  void Describe(Properties& properties) override;

  /// While it is off nothing is passed on.
  bool interactable = true;
};

/// A press also counts as entering the PointerInOutListener under it, since a finger does not hover.
class PointerDonwUpListener : public PointerListener, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Signal<> onPointerDown;
  Signal<> onPoinerUp;
};

class PointerInOutListener : public PointerListener, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Signal<> onPointerIn;
  Signal<> onPoinerOut;
};

class PointerMoveListener : public PointerListener, public DragHandler {
 public:
  /// Carries the pointer's place in the world.
  using MyPoinerMoveEvent = Signal<Vec2>;

  void OnDrag(const PointerEvent& event) override;

  /// At each step of a drag, while there is a main camera.
  MyPoinerMoveEvent onPointerMove;
};
