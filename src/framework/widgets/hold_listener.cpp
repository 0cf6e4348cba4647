/*
 * Times a press frame by frame and sends onHold once holdTimes is reached, or onClick at an
 * earlier release.
 */
#include "framework/widgets/hold_listener.h"

#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

void HoldEventListener::Describe(Properties& properties) {
  Control::Describe(properties);
  properties("holdTimes", holdTimes);
}

void HoldEventListener::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!IsInteractable()) return;
  isHanding_ = true;
  nowHoldTime_ = 0;
}

void HoldEventListener::OnPointerUp(const PointerEvent& event) {
  isHanding_ = false;
  Control::OnPointerUp(event);
  // After a hold the time stays at holdTimes or above, so letting go sends no click as well.
  if (IsInteractable() && nowHoldTime_ < holdTimes) onClick();
}

void HoldEventListener::OnUpdate() {
  Control::OnUpdate();
  if (!isHanding_) return;
  nowHoldTime_ += FrameTime::Delta();
  if (nowHoldTime_ < holdTimes) return;
  isHanding_ = false;
  onHold();
}
