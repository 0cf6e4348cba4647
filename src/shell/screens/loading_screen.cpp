/*
 * Opens the loading screen, waits for the player's consent and then moves the bar by the clock,
 * not by work done. ShowLoading hands its arguments to the new screen, StartLoad sets the bar
 * going, and OnUpdate recomputes it in each frame until its time is up. The fade follows, then the
 * callbacks, the finish message and the closing.
 */
#include "shell/screens/loading_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/helpers/fun_helper.h"
#include "defs/project_message.h"
#include "defs/screens.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/animation/tweens.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "shell/screens/consent_dialog.h"
#include "ui/text/number_format.h"

namespace {

constexpr float kHurriedSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
/// The rocket's flame lights up between these two shares of the bar.
constexpr float kFlameStart = 0.15f;
constexpr float kFlameFull = 0.3f;

struct LatestLoadingScreen {
  Handle<LoadUICtrl> screen;
};

}  // namespace

Handle<LoadUICtrl> LoadUICtrl::I() { return RunState<LatestLoadingScreen>().screen; }

void LoadUICtrl::ShowLoading(float maxTime, std::function<bool()> waitThing, Callback<> callback, Callback<> onOpen) {
  // A loading screen whose layout is damaged must not hold the start up: the player answers the consent over the
  // splash, and the game goes on as it would once the bar had filled.
  const auto isOpened = std::make_shared<bool>(false);
  UIManager::I().onOpenFailed.Add([=](const GameAsset& screen) {
    // The shared flag is set by whichever comes first, a failed or a successful opening, so this
    // fallback runs at most once for each call of ShowLoading.
    if (screen != UITypeDefine::I().LoadingUI || std::exchange(*isOpened, true)) return;
    WelcomeUICtrl::Show(UIManager::UIRoot(), [=](bool isAccepted) {
      if (!isAccepted) return;
      FunHelper::SafeInvoke(onOpen);
      FunHelper::SafeInvoke(callback);
      MessageManger::SendMessage(ProjectMessage::LoadingShowFinish);
    });
  });
  UIManager::I().OpenUI<LoadUICtrl>(UITypeDefine::I().LoadingUI, [=](LoadUICtrl& screen) {
    *isOpened = true;
    screen.maxWaitTime_ = maxTime;
    screen.waitThing_ = waitThing;
    screen.onFinish_.push_back(callback);
    // Draws the bar empty under the consent dialog. It stands still there, since isUpdate_ is
    // false until StartLoad.
    screen.Init();
    WelcomeUICtrl::Show(UIManager::UIRoot(), Guard(&screen, [&screen, onOpen](bool isAccepted) {
                          if (!isAccepted) return;
                          FunHelper::SafeInvoke(onOpen);
                          screen.StartLoad();
                        }));
  });
}

void LoadUICtrl::Describe(Properties& properties) {
  properties("ProgressSlider", ProgressSlider_);
  properties("handleSlider", handleSlider_);
  properties("ProgressText", ProgressText_);
  properties("rocketLight", rocketLight_);
}

void LoadUICtrl::OnAwake() {
  LoadingUICtrl_Base::OnAwake();
  RunState<LatestLoadingScreen>().screen = this;
}

void LoadUICtrl::StartLoad() {
  RunFrom(0, maxWaitTime_);
  isUpdate_ = true;
}

void LoadUICtrl::RunFrom(float value, float seconds) {
  startValue_ = value;
  startTime_ = FrameTime::Now();
  maxWaitTime_ = seconds;
}

void LoadUICtrl::OnUpdate() {
  if (!isUpdate_) return;
  const auto elapsed = static_cast<float>(FrameTime::Now() - startTime_);
  // With 3 seconds from 0, the bar is at 0.5 after 1.5 seconds. If waitThing_ holds then, it runs
  // from 0.5 over one second: half a second later it is at 0.75, and it is full at 2.5 seconds. A
  // duration of 0 takes the other branch, so nothing is divided by zero.
  const float value = elapsed < maxWaitTime_ ? std::lerp(startValue_, 1.f, elapsed / maxWaitTime_) : 1;
  ShowProgress(value);

  if (elapsed > maxWaitTime_) {
    // Cleared first, so that the finish is started only once while the fade is still running.
    isUpdate_ = false;
    DoLoadFinish();
  } else if (waitThing_ && waitThing_()) {
    // Were it asked again, each frame in which it holds would restart the last second, and the bar
    // would never finish.
    waitThing_ = nullptr;
    RunFrom(value, kHurriedSeconds);
  }
}

void LoadUICtrl::ShowProgress(float value) {
  if (ProgressSlider_) ProgressSlider_->SetFillAmount(value);
  if (handleSlider_) handleSlider_->SetValue(value);
  if (ProgressText_) ProgressText_->SetText(NumberExtention::ToPercentStr(value));
  // The flame's opacity is 0 up to 0.15, 0.5 at 0.225 and 1 from 0.3 on. Unlike the three parts
  // above, the light is not optional, and a layout has to bind it.
  rocketLight_->SetColor({1, 1, 1, std::clamp((value - kFlameStart) / (kFlameFull - kFlameStart), 0.f, 1.f)});
}

void LoadUICtrl::DoLoadFinish() {
  Tweens::Fade(Require<CanvasGroup>(), 0, kFadeSeconds).Then(Bind(this, &LoadUICtrl::OnFadedOut));
}

void LoadUICtrl::OnFadedOut() {
  // The callbacks belong to this screen, so they run before Close destroys it.
  for (const Callback<>& callback : onFinish_) FunHelper::SafeInvoke(callback);
  MessageManger::SendMessage(ProjectMessage::LoadingShowFinish);
  UIManager::I().Close(UITypeDefine::I().LoadingUI, /*isDestroy=*/true);
  // The title art is large, and is not shown again.
  SchudleManger::I().NextFrame(Util::ClearMemory);
}
