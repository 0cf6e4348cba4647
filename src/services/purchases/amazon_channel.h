// The store channel "Amazon" and its plug-in. That store repeats its answers when asked; a receipt is the order that
// the coordinator counts once.
#pragma once

#include <map>

#include "services/device/plugins.h"
#include "services/purchases/store_channel.h"

/// Answers under kTag, with the JSON text {"requestId", "userId", "receiptId", "suk", "code"} as data.
class AmazonBillingPlugin : public Plugin {
 public:
  static constexpr std::string_view kClassName = "tovrina.amziapplugin.AmzIAPMannager";
  static constexpr char kTag[] = "amziap";

  virtual void Init() = 0;
  /// Returns the request's id.
  virtual std::string Purchas(const std::string& sku) = 0;
  virtual void UpdatePurchas() = 0;
};

class AmzInAppPurchManager final : public IPurchManager {
 public:
  static constexpr std::string_view kKey = "Amazon";

  std::string_view ChannelKey() const override { return kKey; }
  void Init(AnswerCallback callback) override;
  void Purch(const IAPGoods& goods) override;
  void UpdatePurch() override;

 private:
  /// Warns when there is none.
  bool CheckPlugin() const;
  void OnAnswer(int code, const std::string& data);

  std::shared_ptr<AmazonBillingPlugin> plugin_;
  std::map<std::string, std::string> skuByRequest_;
  AnswerCallback callback_;
};
