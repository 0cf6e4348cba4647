/*
 * Runs one page of packs for a single currency, set by `ChargeType`. The toggles keep
 * `nowSelectIndex_` up to date, Buy turns it into a product, and a successful purchase plays the
 * effects and reports the amount to `onBuyFinish`. Nothing is granted here.
 */
#include "lobby/store/charge_list.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "data/player/player_game_data.h"
#include "defs/screens.h"
#include "framework/config/logger.h"
#include "framework/screens/ui_manager.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/toggle.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"
#include "ui/sound/ui_sound.h"
#include "ui/top_bar/top_bar.h"

namespace {

constexpr int kFlyingIcons = 12;
constexpr float kFlySeconds = 0.8f;

}  // namespace

void ListChargeUICtrl_Base::FindObjs() {
  goodsList_ = Require("Content/GoodsList");
  removeAdTip_ = Require("Content/RemoveAdTip");
  // A toggle for each pack of the product table, and no more.
  if (goodsList_->ChildCount() != IAPDefine::kPacksPerCurrency) {
    // A pack's position in the list is its position in the product table, so a different count
    // would sell the wrong product or run past the table.
    throw std::out_of_range(fmt::format("{} holds {} packs, not {}", goodsList_->Path(), goodsList_->ChildCount(),
                                        IAPDefine::kPacksPerCurrency));
  }
  for (const Handle<Node>& pack : goodsList_->Children()) pack->Require<Toggle>();
}

void ListChargeUICtrl_Base::InitUIEvent() { OnClick("Content/BuyNow", &ListChargeUICtrl_Base::OnBuyNowClick); }

void ListChargeUICtrl::Show(BuyCallback buyCallBack) {
  UIManager::I().OpenUI(UITypeDefine::I().GameChargeUI, [buyCallBack](Handle<Node> window) {
    // The window holds a list for each currency, and every one gets the callback, replacing that
    // of an earlier Show().
    for (const auto& list : window->GetAllInTree<ListChargeUICtrl>()) list->onBuyFinish = buyCallBack;
  });
}

void ListChargeUICtrl::Describe(Properties& properties) { properties("ChargeType", ChargeType); }

void ListChargeUICtrl::CheckRemoveAd() {
  // The handle is empty until FindObjs() has run. A call before that does nothing, and InitUI()
  // makes up for it.
  if (removeAdTip_) removeAdTip_->SetActive(!PlayerGD::r().IsBuyRemoveAd);
}

void ListChargeUICtrl::InitUI() {
  for (int index = 0; index < goodsList_->ChildCount(); ++index) {
    const Handle<Toggle> toggle = goodsList_->Child(index)->Require<Toggle>();
    // Set silently and before the listener is added, so that the preselection does not count as a
    // choice by the player.
    toggle->SetOnSilently(index == nowSelectIndex_);
    toggle->onValueChanged.Add(this, [this, index](bool isOn) {
      // The toggle being switched off reports too, and must not overwrite the new choice.
      if (isOn) nowSelectIndex_ = index;
    });
  }
  CheckRemoveAd();
}

void ListChargeUICtrl::OnBuyNowClick() {
  // Copied, because the player may pick another pack while the purchase is under way.
  const int selection = nowSelectIndex_;
  // The table holds the coin packs, then the gem packs. With six of each, the third gem pack is (2
  // - 1) * 6 + 2 = 8. These types count from 1, unlike the store window's tabs, which count from
  // 0.
  const IAPGoods& goods = IAPDefine::AllGoods().at((ChargeType - CoinType) * IAPDefine::kPacksPerCurrency + selection);
  InAppPurchManager::I().Purch(goods, Guard(this, [this, selection](bool ok, const std::string& info) {
                                 ok ? OnBought(selection) : CLoger::Log(info);
                               }));
}

void ListChargeUICtrl::OnBought(int selection) {
  const bool isCoins = ChargeType == CoinType;
  const auto amountOf = isCoins ? IAPDefine::IndexToCointCount : IAPDefine::IndexToDiamonCount;
  const auto fly = isCoins ? TopBarCtrl::FlyCoin : TopBarCtrl::FlyDiamon;
  fly(goodsList_->Child(selection)->WorldPosition(), kFlyingIcons, kFlySeconds);
  UISoundCtrl::PlaySound(SoundType::bonus_get);
  // The purchase may have ended the ads, which makes the tip untrue.
  CheckRemoveAd();
  FunHelper::SafeInvoke(onBuyFinish, ChargeType, amountOf(selection));
}
