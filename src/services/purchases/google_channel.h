// The store channel "Google" and its plug-in. Every answer names the product; a paid one also names its order, which
// the store keeps offering until it is acknowledged, or refunds when it never is.
#pragma once

#include <string>
#include <vector>

#include "services/device/plugins.h"
#include "services/purchases/store_channel.h"

/// The data of the plug-in's answers. A cancelled purchase has no order.
struct GoogleOrder {
  std::string sku;
  std::string orderId;

  void VisitFields(auto&& visit) {
    visit("sku", sku);
    visit("orderId", orderId);
  }
};

class GoogleBillingPlugin : public Plugin {
 public:
  static constexpr std::string_view kClassName = "com.gantrywell.billing.BillingChannel";
  static constexpr char kTag[] = "googleIap";
  static constexpr int kCancelled = 0;
  static constexpr int kPaid = 1;

  /// `skus` is a JSON array of store ids.
  virtual void InitGoogleIAP(const std::string& publicKey, const std::string& skus) = 0;
  /// Answers under kTag with kPaid or kCancelled, and the JSON text {"sku", "orderId"} as data.
  virtual void Pay(const std::string& sku) = 0;
  /// Answers as Pay does for each purchase that is paid and not yet acknowledged.
  virtual void QueryPurchases() = 0;
  virtual void Acknowledge(const std::string& orderId) = 0;
  /// The order will not be acknowledged, and is to be refunded.
  virtual void Decline(const std::string& orderId) = 0;
};

class GoogleInAppPurchManager final : public IPurchManager {
 public:
  static constexpr std::string_view kKey = "Google";

  std::string_view ChannelKey() const override { return kKey; }
  void Init(AnswerCallback callback) override;
  void Purch(const IAPGoods& goods) override;
  void UpdatePurch() override;
  void Acknowledge(const std::string& orderId) override;
  void Decline(const std::string& orderId) override;

 private:
  void OnAnswer(int code, const std::string& data);

  std::shared_ptr<GoogleBillingPlugin> plugin_;
  std::vector<std::string> skus_;
  AnswerCallback callback_;
};
