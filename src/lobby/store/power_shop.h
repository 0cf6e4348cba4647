// The store's page of power-ups: the player's stock of each kind, a tip on what it does, and the six packs.
#pragma once

#include "framework/screens/view_binding.h"
#include "platform/ui/graphics/text.h"

class IAPGoods;
struct PowerGoods;

class BingoShopUICtrl_Base : public ViewBinding<> {
 protected:
  struct PowerTip_IC {
    Handle<Node> root;
    Handle<Node> tipObj;
    Handle<Node> background;
    Handle<Text> tipText;
    Handle<Node> leftPos;
    Handle<Node> rightPos;
  };

  void FindObjs() override;

  // One child for each kind of power.
  Handle<Node> powerCounts_;
  Handle<Node> powerButtons_;
  /// One child for each pack.
  Handle<Node> buyButtons_;
  PowerTip_IC powerTip_;
};

class BingoShopUICtrl : public BingoShopUICtrl_Base {
 public:
  /// Empty until the open store has shown this page.
  static Handle<BingoShopUICtrl> I();
  /// Shows a pack that the store has just granted, opening the page if need be.
  static void BuyPowerSucess(const IAPGoods& product);

 protected:
  void OnStart() override;

 private:
  void BuyGoods(int goodId);
  void PlaySucess(const PowerGoods& pack);
  void ShowCount(int index);
  void OnClickPowerItem(int index);
  void HideTip() { powerTip_.root->SetActive(false); }
};
