/*
 * Holds a state that clicks, code and the other toggles of a group all change through Switch(),
 * which shows the new state first, then switches the others off, and tells its own listeners last.
 */
#include "platform/ui/controls/toggle.h"

#include <utility>

#include "platform/scene/properties.h"

void ToggleGroup::Describe(Properties& properties) { properties("allowNone", allowNone_); }

void Toggle::Describe(Properties& properties) {
  Control::Describe(properties);
  properties("isOn", isOn_);
  properties("on", onNode_);
  properties("off", offNode_);
}

void Toggle::OnAwake() {
  Control::OnAwake();
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const Handle<ToggleGroup> group = Group();
  // This binds clicks only; code can still switch the last one off.
  const bool mustStayOn = isOn_ && group && !group->AllowsNone();
  if (IsInteractable() && PressBegunInteractable() && !mustStayOn) SetOn(!isOn_);
}

void Toggle::Switch(bool on, bool notify) {
  if (std::exchange(isOn_, on) == on) return;
  ShowState();
  if (on) SwitchOthersOff(notify);
  // Listeners of the toggles just switched off may have destroyed this one or switched it back,
  // and then the news would be stale.
  if (notify && IsAlive() && isOn_ == on) onValueChanged(on);
}

void Toggle::SwitchOthersOff(bool notify) {
  const Handle<ToggleGroup> group = Group();
  if (!group) return;
  for (const Handle<Toggle>& other : group->OwnerNode().GetAllInTree<Toggle>()) {
    if (other && other.Get() != this && other->Group() == group) other->Switch(false, notify);
  }
}

void Toggle::ShowState() {
  if (onNode_) onNode_->SetActive(isOn_);
  if (offNode_) offNode_->SetActive(!isOn_);
}
