// The binding of the daily bonus screen, which has no controller and which nothing opens.
#pragma once

#include "framework/screens/view_binding.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

// Binds the parts of a daily bonus screen: an icon and a value for the total, and two reward tiles
// held as bare nodes. Collecting does nothing here; OnCollectButtonClick is the hook for a derived
// class.
class DailyBounsUICtrl_Base : public ViewBinding<> {
 public:
  struct RewardItem_IC {
    Handle<Node> self;
  };

 protected:
  void FindObjs() override {
    content_ = Require("Content");
    totalRewardsIcon_ = Require<Image>("Content/TotalRewards/TotalRewardsIcon");
    totalRewardsValue_ = Require<Text>("Content/TotalRewards/TotalRewardsValue");
    // RewardItem_IC has no constructor, so the braces fill its self directly.
    baseBouns_ = {Require("Content/RewardBouns/BaseBouns")};
    levelUpBouns_ = {Require("Content/RewardBouns/LevelUpBouns")};
  }
  void InitUIEvent() override { OnClick("Content/CollectButton", &DailyBounsUICtrl_Base::OnCollectButtonClick); }
  virtual void OnCollectButtonClick() {}

  Handle<Node> content_;
  Handle<Image> totalRewardsIcon_;
  Handle<Text> totalRewardsValue_;
  RewardItem_IC baseBouns_;
  RewardItem_IC levelUpBouns_;
};
