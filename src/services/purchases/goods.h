// A product that is sold for money, and how each store knows it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/objects/any_value.h"

struct IAPGoodsInfos {
  std::string ChannelId;  ///< The product's id in that store.
  int Price = 0;          ///< In hundredths of the currency.
  LooseMap OtherInfos;
};

class IAPGoods {
 public:
  /// The channel that every product has, where its id is the game's own.
  static constexpr std::string_view DefaultChannel = "DefaultChannel";
  static constexpr int kNoPrice = -1;

  explicit IAPGoods(std::string gameId);

  // In a channel that does not sell the product, the getters answer "", kNoPrice or nothing, and the setters do
  // nothing.
  std::string GetChannelId(std::string_view channel) const;
  int GetPrice(std::string_view channel) const;
  void SetPrice(int price, std::string_view channel);
  void SetOtherData(const std::string& key, std::any value, std::string_view channel);
  template <class T>
  std::optional<T> GetOtherData(std::string_view key, std::string_view channel) const {
    const T* value = std::any_cast<T>(FindOtherData(key, channel));
    return value ? std::optional(*value) : std::nullopt;
  }

  std::string GameId;
  std::map<std::string, IAPGoodsInfos, std::less<>> ChannelInfos;
  /// What the buyer attached to the purchase under way.
  std::string PurchData;
  /// What it grants is given by the screen that buys it, and is of no use once that screen has gone.
  bool IsForItsBuyerOnly = false;

 private:
  const std::any* FindOtherData(std::string_view key, std::string_view channel) const;
};
