/*
 * Stores the player's answer and pays a reward when they come back from the page. Yes marks the
 * game as rated and opens the page; then either regained focus or the end of the address message
 * leads to Thank. No stores the refusal and closes.
 */
#include "ui/dialogs/rate_dialog.h"

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "defs/project_define.h"
#include "platform/device/application.h"
#include "platform/scene/frame_time.h"
#include "round_engine/config/game_config.h"
#include "ui/overlay/tip_manager.h"

namespace {

// The values of PlayerGD::GameRateSate.
constexpr int kRated = 1;
constexpr int kDeclined = 2;

constexpr float kRateCloseSeconds = 0.5f;
/// A second press this soon is the same press, as a double click is.
constexpr double kReopenSeconds = 1;

}  // namespace

void RateGameUICtrl_Base::InitUIEvent() {
  OnClick("Content/Objs/Yes", &RateGameUICtrl_Base::OnYesClick);
  OnClick("Content/Objs/No", &RateGameUICtrl_Base::OnNoClick);
}

void RateGameUICtrl::OnAwake() {
  RateGameUICtrl_Base::OnAwake();
  Application::OnUrlNotOpened().Add(this, Bind(this, &RateGameUICtrl::OnPageUnopened));
}

void RateGameUICtrl::OnYesClick() {
  // Asked again, as when the page opened behind the window, it opens again.
  if (FrameTime::UnscaledNow() < nextOpenTime_) return;
  // A press at 10.0 sets this to 11.0, so one at 10.4 is dropped and one at 11.0 opens the page
  // again.
  nextOpenTime_ = FrameTime::UnscaledNow() + kReopenSeconds;
  PlayerGD::w().GameRateSate = kRated;
  Application::OpenUrl(ProjectDefine::AppMarkAppUrl());
}

void RateGameUICtrl::OnNoClick() {
  PlayerGD::w().GameRateSate = kDeclined;
  CloseUI();
}

void RateGameUICtrl::OnFocusChange(bool focused) {
  if (focused) Thank();
}

void RateGameUICtrl::OnPageUnopened(const std::string& url) {
  if (url == ProjectDefine::AppMarkAppUrl()) isShowingAddress_ = true;
}

void RateGameUICtrl::OnUpdate() {
  if (isShowingAddress_ && !TipUIManagerCtrl::I().IsMessageShown()) Thank();
}

void RateGameUICtrl::Thank() {
  isShowingAddress_ = false;
  // Paying starts the close, so a second return of focus finds IsClosing and pays nothing; without
  // a Yes there is nothing to thank for.
  if (IsClosing() || PlayerGD::r().GameRateSate != kRated) return;
  PDM::ChangeCoin(GameConfig::RateGameReward);
  CloseUI();
}

void RateGameUICtrl::CloseUI() { CloseDialog(kRateCloseSeconds); }
