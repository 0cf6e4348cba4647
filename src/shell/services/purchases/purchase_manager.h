// The purchase coordinator, through which screens buy. When the store answers, the product is granted and saved first,
// whatever has become of the screen; then the buyer hears of it. A cancelled purchase may never answer at all.
//
//   InAppPurchManager::I().Purch(IAPDefine::AddBall(), Guard(this, [this](bool ok, const std::string&) { ... }));
#pragma once

#include <map>
#include <memory>
#include <span>

#include "framework/services/service.h"
#include "shell/services/purchases/goods.h"
#include "shell/services/purchases/store_channel.h"

class InAppPurchManager : public SingleObject<InAppPurchManager> {
 public:
  /// Takes whether the purchase went through, and the reason if it did not.
  using BuyerCallback = Callback<bool, const std::string&>;
  using GrantCallback = Callback<bool, const IAPGoods&, const std::string&>;

  static constexpr std::string_view goodsDatasKey = "InAppPurchManager_goodsDatasKey";

  /// Without a channel, purchases do nothing and never answer. `goods` must last for the run.
  void Init(std::unique_ptr<IPurchManager> channel, std::span<IAPGoods> goods, GrantCallback handler);

  /// `callback` stays with the product until another purchase of it brings a new one.
  void Purch(const IAPGoods& goods, BuyerCallback callback);
  /// `purchData` is back in the product when the store answers, even after a restart.
  void Purch(IAPGoods& goods, std::string purchData, BuyerCallback callback);

  std::string_view ChannelKey() const;
  void CheckGoodIsPurch(const IAPGoods& goods, Callback<bool> callback);
  void AddGoodPurch(const IAPGoods& goods, Callback<bool> callback);

 protected:
  void OnFocusChange(bool focused) override;

 private:
  void PurchCallback(bool ok, const std::string& storeId, const std::string& info);
  void LoadPurchDatas();
  void SavePurchDatas() const;

  std::unique_ptr<IPurchManager> purchManager_;
  GrantCallback purchCallback_;
  std::map<std::string, IAPGoods*> channelGoods_;        ///< By store id.
  std::map<std::string, std::string> goodsPurchDatas_;   ///< By store id.
  std::map<std::string, BuyerCallback> purchCallBacks_;  ///< By GameId.
};
