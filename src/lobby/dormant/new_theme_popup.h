// Offers a level that has just been opened. No screen shows it at present.
#pragma once

#include "data/tables/rows.h"
#include "defs/screens.h"
#include "platform/ui/graphics/image.h"
#include "ui/dialogs/dialog.h"

class NewThemeOpenUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return VQPUI::I().NewThemeOpenUI; }
  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnPlayNowClick() {}
  virtual void OnLaterClick() {}
  virtual void OnCloseClick() {}

  Handle<Image> levelTheme_;
};

/// While it shows, the offered level stands in as the round's level.
class NewThemeOpenUICtrl : public NewThemeOpenUICtrl_Base {
 public:
  /// `callback` is told, once the popup has gone, whether the player wants to play `level`.
  static void Show(int oldLevel, int level, Callback<bool> callback);

  void CloseUI(bool isPlayNow);

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnPlayNowClick() override { CloseUI(true); }
  void OnLaterClick() override { CloseUI(false); }
  void OnCloseClick() override { CloseUI(false); }

 private:
  int openLevel_ = 1;
  int oldLevel_ = 1;
  Callback<bool> callback_;
  /// The round's level from before the popup.
  GameLevelConfig levelConfig_;
};
