// A button that shrinks smoothly while it is pressed, in place of the usual squash.
#pragma once

#include "platform/animation/tween.h"
#include "platform/ui/controls/button.h"

/// Layout: as a Button, and the public fields.
class ScaleButton : public Button {
 public:
  ScaleButton() { SetPressedLook(false); }

  void Describe(Properties& properties) override;

  Vec2 PressScale{0.85f, 0.85f};
  /// Seconds, either way.
  float AniTime = 0.2f;
  /// The scale that it goes back to.
  Vec2 beforeScale{1, 1};

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void ScaleTo(Vec2 scale);

  Tween scaling_;
};
