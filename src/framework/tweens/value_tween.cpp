/*
 * Runs a tween as a routine of its host, which reports a value in each frame, then the exact
 * target, and then finishes. A TweenRunner remembers its last routine so that the next start can
 * stop it. The functions of SampleTweenVaule fill in a tween and start it with a runner that lasts
 * only for the call, so the returned id is the caller's one means of stopping it.
 */
#include "framework/tweens/value_tween.h"

#include <algorithm>
#include <cmath>

#include "framework/config/logger.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/node.h"

void FloatTween::TweenValue(float percentage) const {
  // std::lerp() would run on past the ends for a share outside 0 to 1.
  tweenThing(std::lerp(startValue, targetValue, std::clamp(percentage, 0.f, 1.f)));
}

// Half way from 0 to 5 is 2.5, which is reported as 2 in the default rounding mode. The share is
// not clamped here.
void IntTween::TweenValue(float percentage) const {
  // In double, so that a large count ends exactly on its target.
  tweenThing(static_cast<int>(std::nearbyint(std::lerp(startValue, targetValue, double{percentage}))));
}

void ColorTween::TweenValue(float percentage) const {
  const Color mixed = Color::Lerp(startColor, targetColor, std::clamp(percentage, 0.f, 1.f));
  // Alpha keeps the starting colour and moves only its alpha; RGB takes the mixed colour with the
  // starting alpha.
  const Color& tint = tweenMode == ColorTweenMode::Alpha ? startColor : mixed;
  tweenThing(tint.WithAlpha(tweenMode == ColorTweenMode::RGB ? startColor.a : mixed.a));
}

template <class T>
RoutineId TweenRunner<T>::StartTween(const Handle<Component>& host, const T& info) {
  if (!host) {
    CLoger::LogWarning("Coroutine container is null");
    return 0;
  }
  // The id belongs to the previous host, so the old routine has to be stopped before the host is
  // replaced.
  if (coroutineContainer_ && tween_ != 0) coroutineContainer_->StopRoutine(tween_);
  coroutineContainer_ = host;
  tween_ = 0;
  if (!host->OwnerNode().IsActive()) {
    info.TweenValue(1);
    return 0;
  }
  return tween_ = host->StartRoutine(Start(info));
}

// The tween is taken by value, so the routine owns a copy that outlives the caller's local one.
template <class T>
Routine TweenRunner<T>::Start(T tweenInfo) {
  if (!tweenInfo.ValidTarget()) co_return;
  // With a duration of 1 and frames of 0.4 seconds it reports at 0, 0.4 and 0.8, and then at 1
  // below the loop. A duration of 0 skips the loop, and with it the division.
  for (float elapsed = 0; elapsed < tweenInfo.duration;) {
    tweenInfo.TweenValue(elapsed / tweenInfo.duration);
    elapsed += tweenInfo.ignoreTimeScale ? FrameTime::UnscaledDelta() : FrameTime::Delta();
    co_await Wait::NextFrame();
  }
  tweenInfo.TweenValue(1);
  tweenInfo.Finish();
}

template class TweenRunner<FloatTween>;
template class TweenRunner<IntTween>;
template class TweenRunner<ColorTween>;

namespace SampleTweenVaule {
namespace {

// The new runner has no earlier tween to stop, so several of these can run side by side on one
// host.
template <class Tween, class Value>
RoutineId Run(const Handle<Component>& host, Tween& tween, float time, Callback<Value> report, Callback<> finish) {
  tween.duration = time;
  tween.tweenThing = std::move(report);
  tween.finshCallback = std::move(finish);
  return TweenRunner<Tween>().StartTween(host, tween);
}

}  // namespace

RoutineId FloatTween(const Handle<Component>& contaner, float start, float target, float time,
                     Callback<float> tweenThing, Callback<> finishCallback) {
  ::FloatTween tween;
  tween.startValue = start;
  tween.targetValue = target;
  return Run(contaner, tween, time, std::move(tweenThing), std::move(finishCallback));
}

RoutineId Float0To1Tween(const Handle<Component>& contaner, float time, Callback<float> tweenThing,
                         Callback<> finishCallback) {
  return FloatTween(contaner, 0, 1, time, std::move(tweenThing), std::move(finishCallback));
}

RoutineId IntTween(const Handle<Component>& contaner, int start, int target, float time, Callback<int> tweenThing,
                   Callback<> finishCallback) {
  ::IntTween tween;
  tween.startValue = start;
  tween.targetValue = target;
  return Run(contaner, tween, time, std::move(tweenThing), std::move(finishCallback));
}

RoutineId ColorTween(const Handle<Component>& contaner, const Color& startColor, const Color& targetColor, float time,
                     Callback<Color> tweenThing, Callback<> finishCallback, ColorTweenMode colorModel) {
  ::ColorTween tween;
  tween.startColor = startColor;
  tween.targetColor = targetColor;
  tween.tweenMode = colorModel;
  return Run(contaner, tween, time, std::move(tweenThing), std::move(finishCallback));
}

}  // namespace SampleTweenVaule
