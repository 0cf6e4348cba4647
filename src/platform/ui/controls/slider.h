// A number in a range, shown from left to right and set by pressing or dragging. One that is not interactable is a
// progress bar: it keeps its colours and lets presses climb on.
#pragma once

#include "core/signal.h"
#include "platform/ui/controls/control.h"

/// Layout: min, max, value, wholeNumbers, and two optional nodes. `fill` is an image with a fill method, or else a node
/// that is stretched over that share of its parent; `handle` is moved along its parent.
class Slider : public Control, public DragHandler {
 public:
  Slider();

  Signal<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamps to the range, and tells the listeners of a change.
  void SetValue(float value);
  void SetValueSilently(float value);
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  bool TakesPress() const override { return IsInteractable(); }
  bool TakesDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

 private:
  void MoveTo(Vec2 screenPoint);
  void ShowValue();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Handle<Node> fill_;
  Handle<Node> handle_;
};
