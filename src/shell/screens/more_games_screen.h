// An icon for each of our other games, which opens its page in the store. The setting `moreGamesLinks` lists the pages.
#pragma once

#include "ui/dialogs/dialog.h"

class MoreGameUICtrl : public Dialog {
 protected:
  const GameAsset& Address() const override { return UITypeDefine::I().MoreGameUI; }
  void FindObjs() override;
  void InitUIEvent() override;
  void OnStart() override;

 private:
  void AddIcons();
  void ShowIconList();

  Handle<Node> iconList_;
  /// The list's content, whose first child is the template of an icon.
  Handle<Node> icons_;
};
