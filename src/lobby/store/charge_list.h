// The store's page of six coin packs or six gem packs: the player picks one and presses Buy.
#pragma once

#include "framework/screens/view_binding.h"

class ListChargeUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnBuyNowClick() {}

  /// One toggle for each pack, largest first.
  Handle<Node> goodsList_;
  Handle<Node> removeAdTip_;
};

class ListChargeUICtrl : public ListChargeUICtrl_Base {
 public:
  /// Takes the ChargeType and the amount, which has been granted already.
  using BuyCallback = Callback<int, int>;

  static constexpr int CoinType = 1;
  static constexpr int DimaonType = 2;

  /// Opens the store, and has its lists report to `buyCallBack`.
  static void Show(BuyCallback buyCallBack);

  /// Shows the tip that a purchase ends the ads, until one has. May be called before the page has woken.
  void CheckRemoveAd();

  void Describe(Properties& properties) override;

  int ChargeType = CoinType;
  BuyCallback onBuyFinish;

 protected:
  void OnStart() override { InitUI(); }
  void OnBuyNowClick() override;

 private:
  static constexpr int kPreselectedPack = 2;

  void InitUI();
  void OnBought(int selection);

  int nowSelectIndex_ = kPreselectedPack;
};
