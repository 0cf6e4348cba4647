/*
 * Keeps a number within its range and mirrors it in two optional nodes. Presses and drags go
 * through MoveTo(), which turns a screen point into a value; SetValue() passes it to
 * SetValueSilently(), which rounds, clamps and redraws. Listeners hear only of a value that still
 * differs after that.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/properties.h"
#include "platform/ui/graphics/image.h"

Slider::Slider() {
  SetPressedLook(false);
  SetDisabledLook(false);
}

void Slider::Describe(Properties& properties) {
  Control::Describe(properties);
  properties("min", min_);
  properties("max", max_);
  properties("value", value_);
  properties("wholeNumbers", wholeNumbers_);
  properties("fill", fill_);
  properties("handle", handle_);
}

void Slider::OnAwake() {
  Control::OnAwake();
  SetValueSilently(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
  // A share worked out as 0 of 0 is not a number, and shows as empty.
  value_ = std::isnan(value) ? min_ : std::max(std::min(wholeNumbers_ ? std::round(value) : value, max_), min_);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // The old value meets the new bounds: 8 in a range cut to 0..5 becomes 5, and listeners are
  // told. An unchanged value is redrawn too, since its share may differ.
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  MoveTo(event.position);
}

void Slider::MoveTo(Vec2 screenPoint) {
  const Node& track = handle_ ? *handle_->Parent() : OwnerNode();
  const Rect rect = track.LocalRect();
  if (!IsInteractable() || rect.Width() <= 0) return;
  // On a track from -100 to 100 with a range of 0..10, a local x of 50 gives 0.75 and so 7.5.
  // Points beyond the ends overshoot, and SetValue() clamps them.
  SetValue(std::lerp(min_, max_, (ScreenToLocal(track, screenPoint).x - rect.min.x) / rect.Width()));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
  if (!fill_) return;
  if (Image* image = fill_->GetRaw<Image>(); image && image->GetFillMethod() != FillMethod::None) {
    image->SetFillAmount(share);
  } else {
    fill_->SetAnchors({0, fill_->AnchorMin().y}, {share, fill_->AnchorMax().y});
    fill_->SetActive(share > 0);
  }
}
