// The loading screen. Once the player has consented its bar fills in a fixed time, which a condition can cut short;
// then it fades, announces LoadingShowFinish and closes.
#pragma once

#include <functional>

#include "framework/screens/view_binding.h"

class Image;
class Slider;
class Text;

class LoadingUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override { content_ = Require("Content"); }

  Handle<Node> content_;
};

/// Layout: rocketLight, and optionally ProgressSlider (a filled image), handleSlider and ProgressText.
class LoadUICtrl : public LoadingUICtrl_Base {
 public:
  /// The loading screen that was made last.
  static Handle<LoadUICtrl> I();
  /// The bar takes `maxTime` seconds, or one more second from when `waitThing` first holds. `onOpen` runs as it starts,
  /// and `callback` when the screen has faded.
  static void ShowLoading(float maxTime, std::function<bool()> waitThing, Callback<> callback, Callback<> onOpen);

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;

 private:
  void Init() { ShowProgress(0); }
  void StartLoad();
  /// Has the bar go on from `value` and reach its end in `seconds`.
  void RunFrom(float value, float seconds);
  void ShowProgress(float value);
  void DoLoadFinish();
  void OnFadedOut();

  Handle<Image> ProgressSlider_;
  Handle<Slider> handleSlider_;
  Handle<Text> ProgressText_;
  Handle<Image> rocketLight_;

  float maxWaitTime_ = 3;
  double startTime_ = 0;
  float startValue_ = 0;
  bool isUpdate_ = false;
  /// Emptied once it has held.
  std::function<bool()> waitThing_;
  std::vector<Callback<>> onFinish_;
};
