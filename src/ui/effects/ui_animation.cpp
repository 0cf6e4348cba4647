/*
 * Shows the child nodes one after another by switching them on and off. OnStart takes the list of
 * children once and hides them all, and Play rewinds to the first. OnUpdate then gathers time and
 * moves on by at most one frame per update.
 */
#include "ui/effects/ui_animation.h"

#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

void UIAnimation::Describe(Properties& properties) {
  properties("m_TimeInterval", m_TimeInterval);
  properties("isAutoPlay", isAutoPlay);
}

void UIAnimation::OnStart() {
  children_ = Owner()->Children();
  for (const Handle<Node>& child : children_) child->SetActive(false);
  if (isAutoPlay) Play();
}

void UIAnimation::Play() {
  // Must come before the index is reset, as it hides the child that the index points to.
  HiddenCur();
  curFrameIndex_ = 0;
  gatheredTime_ = 0;
  canPlay_ = !children_.empty();
  ShowCurrent(true);
}

void UIAnimation::Stop(bool isHiddenCur) {
  canPlay_ = false;
  if (isHiddenCur) HiddenCur();
}

void UIAnimation::HiddenCur() { ShowCurrent(false); }

void UIAnimation::ShowCurrent(bool isShown) const {
  if (children_.empty()) return;
  // The index runs on past the end, so with 3 children an index of 4 shows child 1.
  if (const Handle<Node>& child = children_[curFrameIndex_ % children_.size()]) child->SetActive(isShown);
}

void UIAnimation::OnUpdate() {
  if (!canPlay_) return;
  gatheredTime_ += FrameTime::Delta();
  if (gatheredTime_ < m_TimeInterval) return;
  if (curFrameIndex_ + 1 >= children_.size() && rounderFinish && !rounderFinish()) {
    Stop();
    return;
  }
  HiddenCur();
  ++curFrameIndex_;
  ShowCurrent(true);
  // Keeps the remainder instead of starting from zero: at 0.05 seconds a frame, 0.06 gathered
  // leaves 0.01 for the next one.
  gatheredTime_ -= m_TimeInterval;
}
