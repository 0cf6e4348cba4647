// Moves a number or a colour evenly from one value to another, reporting it once in each frame. A tween is a routine of
// its host: it stops silently, without finishing, when the host is switched off or destroyed.
#pragma once

#include "core/callback.h"
#include "core/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class ITweenValue {
 public:
  virtual ~ITweenValue() = default;

  /// Reports the value at that share of the way.
  virtual void TweenValue(float percentage) const = 0;
  /// False when nobody is there to report to.
  virtual bool ValidTarget() const = 0;
  void Finish() const { finshCallback(); }

  Callback<> finshCallback;
  /// In seconds.
  float duration = 0;
  bool ignoreTimeScale = false;
};

template <class Value>
struct TweenOf : ITweenValue {
  bool ValidTarget() const override { return static_cast<bool>(tweenThing); }

  Callback<Value> tweenThing;
};

struct FloatTween : TweenOf<float> {
  void TweenValue(float percentage) const override;

  float startValue = 0;
  float targetValue = 0;
};

/// Halves round to the even number.
struct IntTween : TweenOf<int> {
  void TweenValue(float percentage) const override;

  int startValue = 0;
  int targetValue = 0;
};

/// Which channels move. The others stay as they start.
enum class ColorTweenMode { All, RGB, Alpha };

struct ColorTween : TweenOf<Color> {
  void TweenValue(float percentage) const override;
  void SetColorTweenMode(int value) { tweenMode = static_cast<ColorTweenMode>(value); }

  Color startColor;
  Color targetColor;
  ColorTweenMode tweenMode = ColorTweenMode::All;
};

/// Runs one tween at a time. T is one of the three above.
template <class T>
class TweenRunner {
 public:
  /// Stops the runner's last tween and reports the start value at once. On an inactive host it reports the target value
  /// instead, does not finish, and answers 0.
  RoutineId StartTween(const Handle<Component>& host, const T& info);
  static Routine Start(T tweenInfo);

 private:
  Handle<Component> coroutineContainer_;
  RoutineId tween_ = 0;
};

namespace SampleTweenVaule {

RoutineId FloatTween(const Handle<Component>& contaner, float start, float target, float time,
                     Callback<float> tweenThing, Callback<> finishCallback = {});
RoutineId Float0To1Tween(const Handle<Component>& contaner, float time, Callback<float> tweenThing,
                         Callback<> finishCallback = {});
RoutineId IntTween(const Handle<Component>& contaner, int start, int target, float time, Callback<int> tweenThing,
                   Callback<> finishCallback = {});
RoutineId ColorTween(const Handle<Component>& contaner, const Color& startColor, const Color& targetColor, float time,
                     Callback<Color> tweenThing, Callback<> finishCallback = {},
                     ColorTweenMode colorModel = ColorTweenMode::All);

}  // namespace SampleTweenVaule
