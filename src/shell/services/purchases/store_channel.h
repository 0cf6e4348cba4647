// The store through which a build sells, as the purchase coordinator sees it.
#pragma once

#include <string>
#include <string_view>

#include "core/callback.h"
#include "core/lifetime.h"

class IAPGoods;

class IPurchManager : public Tracked {
 public:
  /// Takes whether the purchase went through, the product's id in the store, and the reason for a failure.
  using AnswerCallback = Callback<bool, const std::string&, const std::string&>;

  virtual std::string_view ChannelKey() const = 0;
  virtual void Init(AnswerCallback callback) = 0;
  virtual void Purch(const IAPGoods& goods) = 0;
  /// Asks the store for purchases that it has not delivered yet.
  virtual void UpdatePurch() {}

  // For stores that keep a list of what the player owns. Neither of ours does.
  virtual void CheckGoodsIsPurch(const IAPGoods&, Callback<bool>) {}
  virtual void AddGoodPurch(const IAPGoods&, Callback<bool>) {}
};
