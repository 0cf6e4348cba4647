// The base of what the player presses. It squashes its node while it is held, and greys it while it is not
// interactable; a control that is not interactable still stops presses.
#pragma once

#include <vector>

#include "platform/ui/input/hit_test.h"
#include "platform/ui/input/pointer_handlers.h"

class Graphic;

/// Layout: interactable, pressedLook, disabledLook.
class Control : public PointerTarget, public PressHandler, public HoverHandler {
 public:
  /// Its own switch is on, and no canvas group above it forbids interaction.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  /// Held, with the pointer over it.
  bool IsPressed() const { return held_ && hovered_; }

  void SetPressedLook(bool shown) { pressedLook_ = shown; }
  void SetDisabledLook(bool shown);

  void Describe(Properties& properties) override;

 protected:
  /// A press that began while it did not answer means what it meant then, even if it ends once it does.
  bool PressBegunInteractable() const { return pressBegunInteractable_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  void OnAwake() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void RefreshGrey();
  float PressedSquash() const;

  bool interactable_ = true;
  bool pressedLook_ = true;
  bool disabledLook_ = true;
  bool held_ = false;
  bool pressBegunInteractable_ = false;
  bool hovered_ = false;
  /// Those that this control has greyed, as opposed to those that were grey anyway.
  std::vector<Handle<Graphic>> greyed_;
};
