// Asks whether the player wants to leave the game.
#pragma once

#include "ui/dialogs/dialog.h"

class QuitUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().QuitUI; }
  void InitUIEvent() override;

  virtual void OnYesClick() {}
  virtual void OnNoClick() {}
  virtual void OnCloseClick() {}
};

class QuitUICtrl : public QuitUICtrl_Base {
 public:
  /// `callback` has the answer once the dialog has gone.
  static void OpenUI(Callback<bool> callback);
  void CloseUI(bool isOk);

 protected:
  void OnStart() override;
  void OnYesClick() override { CloseUI(true); }
  void OnNoClick() override { CloseUI(false); }
  void OnCloseClick() override { CloseUI(false); }

 private:
  Callback<bool> callback_;
};
