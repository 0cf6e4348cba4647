// A control that a click switches on and off, and groups of them of which one is on at a time.
#pragma once

#include "core/signal.h"
#include "platform/ui/controls/control.h"

/// Governs the toggles below its node: switching one on switches the others off. Layout: allowNone.
class ToggleGroup : public Component {
 public:
  /// Whether a click may switch off the one that is on.
  bool AllowsNone() const { return allowNone_; }

  void Describe(Properties& properties) override;

 private:
  bool allowNone_ = false;
};

/// Layout: isOn, and the nodes `on` and `off`, each of which shows only in that state.
class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Tells the listeners of a change; in a group, those of the toggle that goes off are told first.
  void SetOn(bool on) { Switch(on, /*notify=*/true); }
  void SetOnSilently(bool on) { Switch(on, /*notify=*/false); }

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Handle<ToggleGroup> Group() const { return OwnerNode().GetInParents<ToggleGroup>(); }
  void Switch(bool on, bool notify);
  void SwitchOthersOff(bool notify);
  void ShowState();

  bool isOn_ = false;
  Handle<Node> onNode_;
  Handle<Node> offNode_;
};
