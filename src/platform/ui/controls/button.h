// A control that tells its listeners when it is clicked.
#pragma once

#include "core/signal.h"
#include "platform/ui/controls/control.h"

class Button : public Control {
 public:
  Signal<> onClick;

  /// Does what a click does, which is nothing while the button is inactive or not interactable.
  void Click() {
    if (IsRunning() && IsInteractable()) onClick();
  }

 protected:
  void OnPointerClick(const PointerEvent&) override {
    if (PressBegunInteractable()) Click();
  }
};
