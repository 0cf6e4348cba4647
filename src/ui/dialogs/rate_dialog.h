// Asks the player to rate the game, and thanks them with coins when they come back from the store. Where no program
// could open the store's page, the player was shown its address instead, and answering that counts as coming back.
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
  void OnAwake() override;
  void OnUpdate() override;
  void OnYesClick() override;
  void OnNoClick() override;
  void OnFocusChange(bool focused) override;

 private:
  void OnPageUnopened(const std::string& url);
  void Thank();

  /// Until the message that gives the page's address has been answered.
  bool isShowingAddress_ = false;
  double nextOpenTime_ = 0;
};
