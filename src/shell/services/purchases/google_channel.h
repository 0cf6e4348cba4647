// The store channel "Google" and its plug-in. It reports paid purchases only: a cancelled one never answers.
#pragma once

#include <vector>

#include "shell/services/device/plugins.h"
#include "shell/services/purchases/store_channel.h"

class GoogleBillingPlugin : public Plugin {
 public:
  static constexpr std::string_view kClassName = "com.gantrywell.billing.BillingChannel";
  static constexpr char kTag[] = "googleIap";
  static constexpr int kCancelled = 0;
  static constexpr int kPaid = 1;

  /// `skus` is a JSON array of store ids.
  virtual void InitGoogleIAP(const std::string& publicKey, const std::string& skus) = 0;
  /// Answers under kTag, with the store id as data.
  virtual void Pay(const std::string& sku) = 0;
};

class GoogleInAppPurchManager final : public IPurchManager {
 public:
  static constexpr std::string_view kKey = "Google";

  std::string_view ChannelKey() const override { return kKey; }
  void Init(AnswerCallback callback) override;
  void Purch(const IAPGoods& goods) override;

 private:
  void OnAnswer(int code, const std::string& sku);

  std::shared_ptr<GoogleBillingPlugin> plugin_;
  std::vector<std::string> skus_;
  AnswerCallback callback_;
};
