// Asks the player to rate the game, and thanks them with coins when they come back from the store.
#pragma once

#include "ui/dialogs/dialog.h"

class RateGameUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().GameRateUI; }
  void InitUIEvent() override;

  virtual void OnYesClick() {}
  virtual void OnNoClick() {}
};

class RateGameUICtrl : public RateGameUICtrl_Base {
 public:
  void CloseUI();

 protected:
  void OnYesClick() override;
  void OnNoClick() override;
  void OnFocusChange(bool focused) override;
};
