// A control that tells a click from a long press.
#pragma once

#include "core/signal.h"
#include "platform/ui/controls/control.h"

/// Layout: holdTimes.
class HoldEventListener : public Control {
 public:
  void Describe(Properties& properties) override;

  /// The seconds after which a press is a hold.
  float holdTimes = 2;
  /// At the release of a shorter press.
  Signal<> onClick;
  /// Once, while the control is still held.
  Signal<> onHold;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnUpdate() override;

 private:
  bool isHanding_ = false;
  float nowHoldTime_ = 0;
};
