/*
 * Moves an image's colour from startColor to endColor over time and then, as loopType says, turns
 * round, starts again or removes the component. OnStart notes the image, the clock and the first
 * colour; OnUpdate sets the blend until FinishBlend takes over.
 */
#include "ui/effects/color_animation.h"

#include <utility>

#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/image.h"

void ColorAnimation::ColorTo(const Handle<Node>& target, Color color, float time, LoopType loopType) {
  if (target && time > 0) target->GetOrAdd<ColorAnimation>()->SetInfor(color, time, loopType);
}

void ColorAnimation::Destroy(const Handle<Node>& target, bool isCover) {
  const Handle<ColorAnimation> animation = target ? target->Get<ColorAnimation>() : nullptr;
  if (!animation) return;
  if (isCover) animation->Cover();
  animation->Remove();
}

void ColorAnimation::Describe(Properties& properties) {
  properties("startColor", startColor);
  properties("endColor", endColor);
  properties("time", time);
  properties("loopType", loopType);
}

void ColorAnimation::SetInfor(Color color, float seconds, LoopType loop) {
  endColor = color;
  time = seconds;
  loopType = loop;
}

void ColorAnimation::Cover() {
  if (image_) image_->SetColor(imageColor_);
}

void ColorAnimation::OnStart() {
  image_ = OwnerNode().Get<Image>();
  if (!image_) return Remove();
  startTime_ = FrameTime::Now();
  imageColor_ = image_->GetColor();
}

void ColorAnimation::OnUpdate() {
  const auto elapsed = static_cast<float>(FrameTime::Now() - startTime_);
  // With a time of 2, 0.5 seconds give a quarter of the way. From 2 on endColor is set exactly,
  // which lets the comparison below succeed.
  image_->SetColor(elapsed < time ? Color::Lerp(startColor, endColor, elapsed / time) : endColor);
  if (image_->GetColor() == endColor) FinishBlend();
}

void ColorAnimation::FinishBlend() {
  // The next blend counts from this frame, so time past the end is not carried over.
  startTime_ = FrameTime::Now();
  switch (loopType) {
    case LoopType::PingPong:
      return std::swap(startColor, endColor);
    case LoopType::Reset:
      return image_->SetColor(startColor);
    case LoopType::None:
      return Remove();
  }
}
