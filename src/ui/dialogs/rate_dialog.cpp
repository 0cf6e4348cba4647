#include "ui/dialogs/rate_dialog.h"

#include "bingo/engine/config/game_config.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "defs/project_define.h"
#include "platform/device/application.h"

namespace {

// The values of PlayerGD::GameRateSate.
constexpr int kRated = 1;
constexpr int kDeclined = 2;

constexpr float kRateCloseSeconds = 0.5f;

}  // namespace

void RateGameUICtrl_Base::InitUIEvent() {
  OnClick("Content/Objs/Yes", &RateGameUICtrl_Base::OnYesClick);
  OnClick("Content/Objs/No", &RateGameUICtrl_Base::OnNoClick);
}

void RateGameUICtrl::OnYesClick() {
  if (PlayerGD::r().GameRateSate == kRated) return;
  PlayerGD::w().GameRateSate = kRated;
  Application::OpenUrl(ProjectDefine::AppMarkAppUrl());
}

void RateGameUICtrl::OnNoClick() {
  PlayerGD::w().GameRateSate = kDeclined;
  CloseUI();
}

void RateGameUICtrl::OnFocusChange(bool focused) {
  if (!focused || IsClosing() || PlayerGD::r().GameRateSate != kRated) return;
  PDM::ChangeCoin(GameConfig::RateGameReward);
  CloseUI();
}

void RateGameUICtrl::CloseUI() { CloseDialog(kRateCloseSeconds); }
