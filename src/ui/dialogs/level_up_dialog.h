// Celebrates a new player level. It only shows the rewards; granting them is up to whoever opens it.
#pragma once

#include <any>
#include <vector>

#include "defs/tools_item.h"
#include "ui/dialogs/dialog.h"

class Text;

class PlayerLevelUpUICtrl_Base : public Dialog {
 protected:
  struct RewardItem_IC {
    explicit RewardItem_IC(const Handle<Node>& self) : icon(self->Require("Icon")), count(self->Require("Count")) {}

    Handle<Node> icon;
    Handle<Node> count;
  };

  const GameAsset& Address() const override { return UITypeDefine::I().PlayerLevelUpUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnOkButtonClick() {}

  Handle<Text> playerLevel_;
  Handle<Node> rewardPart_;
  /// The reward slots of RewardPart, each with its Icon and Count.
  std::vector<RewardItem_IC> slots_;
  Handle<Button> okButton_;
};

class PlayerLevelUpUICtrl : public PlayerLevelUpUICtrl_Base {
 public:
  /// `callback` runs when the dialog closes. `otherData` is attached to its root under "data".
  static void ShowPlayerLevelUpUI(int level, std::vector<ToolsItem> rewards, Callback<> callback = {},
                                  std::any otherData = {});

  std::vector<ToolsItem> rewardItems{{ItemType::Diamond, 10}, {ItemType::Coin, 100}};
  int level = 0;

 protected:
  void OnStart() override;
  void OnOkButtonClick() override;
  void PlayClose() override;

 private:
  void ShowRewards();
};
