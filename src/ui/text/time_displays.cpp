/*
 * Drives a stepped countdown on a text and sets the hands of a clock. LerpText gathers frame time
 * in `flag_` and moves it to `passTime_` once a step is due, so the text changes at the pace of
 * `updateRate`. UIClockCtrl runs no time itself: it shows what ShowTime() is given.
 */
#include "ui/text/time_displays.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "framework/nodes/appearance.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

namespace {

constexpr int kSixty = 60;
constexpr float kDegreesPerHour = 30;
constexpr float kDegreesPerMinute = 6;

}  // namespace

void LerpText::Describe(Properties& properties) {
  properties("updateRate", updateRate);
  properties.CopyOnly(timeLength);
  properties.CopyOnly(start);
  properties.CopyOnly(end);
}

void LerpText::ShowTimer(const Handle<Node>& obj, double timeLength, Formatter formater, Callback<> onFinish) {
  if (!obj) return;
  LerpText& timer = *obj->GetOrAdd<LerpText>();
  timer.start = timer.timeLength = timeLength;
  timer.end = 0;
  timer.formater = std::move(formater);
  timer.onFinish = std::move(onFinish);
  // The node may already have a timer from an earlier call, so its progress is cleared and the new
  // count starts from the beginning.
  timer.flag_ = 0;
  timer.passTime_ = 0;
  timer.Show(timeLength);
}

void LerpText::OnUpdate() {
  // Once the full length has passed nothing more happens, which keeps `onFinish` to one call for
  // each run.
  if (passTime_ >= timeLength || !Owner()->Get<Text>()) return;
  flag_ += FrameTime::Delta();
  if (flag_ < updateRate) return;

  // Adds the time that really went by, say 1.02 seconds, so the steps do not fall behind. The cap
  // makes the last step land on `end`.
  passTime_ = std::min(passTime_ + std::exchange(flag_, 0.f), timeLength);
  Show(std::lerp(start, end, passTime_ / timeLength));
  if (passTime_ >= timeLength) FunHelper::SafeInvoke(onFinish);
}

void LerpText::Show(double value) {
  TransformExtensions::SetTextString(Owner(), formater ? formater(value) : fmt::format("{}", value));
}

void UIClockCtrl::Describe(Properties& properties) {
  properties("HourNeedle", HourNeedle);
  properties("MinuteNeedle", MinuteNeedle);
  properties("SecondNeedle", SecondNeedle);
}

void UIClockCtrl::ShowTime(int allSecond) {
  const int minutes = allSecond / kSixty;
  // 3725 seconds are 62 minutes, shown as 1 hour, 2 minutes and 5 seconds.
  ShowTime(minutes / kSixty, minutes % kSixty, allSecond % kSixty);
}

void UIClockCtrl::ShowTime(int hour, int minute, int second) {
  const auto turn = [](const Handle<Node>& needle, int whole, int sixtieths, float degreesEach) {
    // The smaller unit moves the needle between its marks: at 3:30 the hour needle stands at (3 *
    // 60 + 30) * 30 / 60 = 105 degrees.
    if (needle) needle->SetRotation(static_cast<float>(whole * kSixty + sixtieths) * degreesEach / kSixty);
  };
  turn(HourNeedle, hour, minute, kDegreesPerHour);
  turn(MinuteNeedle, minute, second, kDegreesPerMinute);
  turn(SecondNeedle, second, 0, kDegreesPerMinute);
}
