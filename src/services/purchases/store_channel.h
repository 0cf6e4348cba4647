// The store through which a build sells, as the purchase coordinator sees it. A store keeps each purchase that it has
// charged until the game acknowledges it, and answers for it again when asked.
#pragma once

#include <string>
#include <string_view>

#include "core/callback.h"
#include "core/lifetime.h"

class IAPGoods;

class IPurchManager : public Tracked {
 public:
  /// Takes whether the purchase went through, the product's id in the store, the store's id of the order (on success
  /// only), and the reason for a failure.
  using AnswerCallback = Callback<bool, const std::string&, const std::string&, const std::string&>;

  virtual std::string_view ChannelKey() const = 0;
  virtual void Init(AnswerCallback callback) = 0;
  /// Every purchase is answered, a purchase that the store cannot take at once, as failed.
  virtual void Purch(const IAPGoods& goods) = 0;
  /// Asks the store to answer again for every purchase that it has charged and that has not been acknowledged.
  virtual void UpdatePurch() {}
  /// Tells the store that the order has been granted, so that it answers for it no more.
  virtual void Acknowledge(const std::string& /*orderId*/) {}
  /// Tells the store that the order could not be delivered. It is never acknowledged, so the store refunds it.
  virtual void Decline(const std::string& /*orderId*/) {}

  // For stores that keep a list of what the player owns. Neither of ours does.
  virtual void CheckGoodsIsPurch(const IAPGoods&, Callback<bool>) {}
  virtual void AddGoodPurch(const IAPGoods&, Callback<bool>) {}
};
