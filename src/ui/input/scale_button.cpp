/*
 * Animates the button's scale on press and release, with one tween at a time.
 */
#include "ui/input/scale_button.h"

#include "platform/animation/tweens.h"
#include "platform/scene/properties.h"

void ScaleButton::Describe(Properties& properties) {
  Button::Describe(properties);
  properties("PressScale", PressScale);
  properties("AniTime", AniTime);
  properties("beforeScale", beforeScale);
}

void ScaleButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (IsInteractable()) ScaleTo(PressScale);
}

void ScaleButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  // Not tied to IsInteractable(), so a button disabled during a press still returns to its size.
  ScaleTo(beforeScale);
}

void ScaleButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  ScaleTo(beforeScale);
}

void ScaleButton::ScaleTo(Vec2 scale) {
  // Otherwise an unfinished tween would go on changing the same scale.
  scaling_.Kill();
  scaling_ = Tweens::Scale(Owner(), scale, AniTime);
}
