/*
 * Swaps the round's level for an offered one while the popup is up, then puts the old one back.
 * Show hands over the levels and the callback, OnAwake saves the current level, OnStart sets the
 * offered one, and CloseUI restores what was saved.
 */
#include "lobby/dormant/new_theme_popup.h"

#include "framework/screens/ui_manager.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "ui/assets/bingo_assets.h"

namespace {

constexpr float kAnswerSeconds = 0.5f;

}  // namespace

void NewThemeOpenUICtrl_Base::FindObjs() { levelTheme_ = Require<Image>("Content/LevelInfo/LevelTheme"); }

void NewThemeOpenUICtrl_Base::InitUIEvent() {
  OnClick("Content/PlayNow", &NewThemeOpenUICtrl_Base::OnPlayNowClick);
  OnClick("Content/Later", &NewThemeOpenUICtrl_Base::OnLaterClick);
  OnClick("Content/Close", &NewThemeOpenUICtrl_Base::OnCloseClick);
}

void NewThemeOpenUICtrl::Show(int oldLevel, int level, Callback<bool> callback) {
  UIManager::I().OpenUI<NewThemeOpenUICtrl>(VQPUI::I().NewThemeOpenUI, [=](NewThemeOpenUICtrl& popup) {
    popup.openLevel_ = level;
    popup.oldLevel_ = oldLevel;
    popup.callback_ = callback;
  });
}

void NewThemeOpenUICtrl::OnAwake() {
  NewThemeOpenUICtrl_Base::OnAwake();
  levelConfig_ = ClassicBingoEngine::LevelConfig();
}

// An offered level without a row changes neither the round's level nor the picture.
void NewThemeOpenUICtrl::OnStart() {
  const GameLevelConfig* openLevelConfig = VQPCD::GetBigLevelConfig(openLevel_);
  if (!openLevelConfig) return;
  ClassicBingoEngine::SetLevelConfig(*openLevelConfig);
  levelTheme_->SetSprite(VQPCD::LoadPuzzleBg(std::to_string(openLevel_)));
}

// The callback is captured by copy, so it does not reach back into the popup. The saved level is
// restored only if CloseDialog accepts the call.
void NewThemeOpenUICtrl::CloseUI(bool isPlayNow) {
  if (CloseDialog(kAnswerSeconds, [callback = callback_, isPlayNow] { callback(isPlayNow); })) {
    ClassicBingoEngine::SetLevelConfig(levelConfig_);
  }
}
