// Two ways to show time: a text that counts down, and the hands of a clock.
#pragma once

#include <functional>
#include <string>

#include "core/callback.h"
#include "platform/ui/graphics/text.h"

/// Steps the text on its node from `start` to `end` over `timeLength` seconds.
class LerpText : public Component {
 public:
  using Formatter = std::function<std::string(double)>;

  /// Has `obj` count down from `timeLength` to 0.
  static void ShowTimer(const Handle<Node>& obj, double timeLength, Formatter formater = {}, Callback<> onFinish = {});

  void Describe(Properties& properties) override;

  double timeLength = 0;
  Formatter formater;
  Callback<> onFinish;
  double start = 0;
  double end = 0;
  /// Seconds between two steps.
  float updateRate = 1;

 protected:
  void OnStart() override { Show(start); }
  void OnUpdate() override;

 private:
  void Show(double value);

  /// Seconds since the last step, and up to it.
  float flag_ = 0;
  double passTime_ = 0;
};

/// Turns its needles by angles that grow anticlockwise, as all rotations do; mirror the face to have them run forward.
class UIClockCtrl : public Component {
 public:
  void ShowTime(int allSecond);
  void ShowTime(int hour, int minute, int second);

  void Describe(Properties& properties) override;

  Handle<Node> HourNeedle;
  Handle<Node> MinuteNeedle;
  Handle<Node> SecondNeedle;
};
