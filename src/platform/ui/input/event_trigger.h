// Offers the pointer events of its node as listener lists, for code that wants no component of its own.
#pragma once

#include <map>

#include "core/signal.h"
#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_handlers.h"

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

/// Takes only the kinds of event that have a listener; the others climb on.
class EventTrigger : public PointerTarget,
                     public PressHandler,
                     public HoverHandler,
                     public DragHandler,
                     public WheelHandler {
 public:
  // Asking for a kind creates its signal, empty at first. The reference stays good when other
  // kinds are added, since a std::map does not move its entries.
  Signal<const PointerEvent&>& On(PointerEventType type) { return signals_[type]; }

 private:
  using enum PointerEventType;

  // An entry alone proves nothing, as On leaves empty signals behind; at() would throw for a kind
  // that was never asked for, hence contains() first.
  bool Listens(PointerEventType type) const { return signals_.contains(type) && !signals_.at(type).IsEmpty(); }

  // One listener of the three is enough to take the whole press: with only Click listened for,
  // Down and Up may arrive as well and fire signals that nobody hears. Drags work the same way
  // with their three kinds.
  bool TakesPress() const override { return Listens(Down) || Listens(Up) || Listens(Click); }
  bool TakesDrag(const PointerEvent&) const override { return Listens(BeginDrag) || Listens(Drag) || Listens(EndDrag); }
  bool TakesWheel() const override { return Listens(Wheel); }

  void OnPointerEnter(const PointerEvent& event) override { On(Enter)(event); }
  void OnPointerExit(const PointerEvent& event) override { On(Exit)(event); }
  void OnPointerDown(const PointerEvent& event) override { On(Down)(event); }
  void OnPointerUp(const PointerEvent& event) override { On(Up)(event); }
  void OnPointerClick(const PointerEvent& event) override { On(Click)(event); }
  void OnBeginDrag(const PointerEvent& event) override { On(BeginDrag)(event); }
  void OnDrag(const PointerEvent& event) override { On(Drag)(event); }
  void OnEndDrag(const PointerEvent& event) override { On(EndDrag)(event); }
  void OnWheel(const PointerEvent& event) override { On(Wheel)(event); }

  std::map<PointerEventType, Signal<const PointerEvent&>> signals_;
};
