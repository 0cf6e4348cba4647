// An icon for each of our other games, which opens its page in the store. The setting `moreGamesLinks` lists the pages.
#pragma once

#include "ui/dialogs/dialog.h"

class MoreGameUICtrl : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().MoreGameUI; }
  void InitUIEvent() override;
  void OnStart() override;

 private:
  void AddIcons();
  void ShowIconList();
};
