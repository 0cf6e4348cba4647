/*
 * Turns the plug-in's JSON receipts into answers for the callback given to Init. A purchase starts
 * in Purch, which remembers the sku under the request's id, and ends in OnAnswer, which takes that
 * sku back. Without a plug-in, Purch reports failure at once and UpdatePurch only warns.
 */
#include "services/purchases/amazon_channel.h"

#include "data/codec/json.h"
#include "framework/config/logger.h"
#include "services/device/sdk_manager.h"
#include "services/purchases/goods.h"

namespace {

constexpr int kPaid = 1;
constexpr int kPaidEarlier = 2;

struct Receipt {
  std::string requestId;
  std::string userId;
  std::string receiptId;
  std::string suk;
  int code = 0;

  void VisitFields(auto&& visit) {
    visit("requestId", requestId);
    visit("userId", userId);
    visit("receiptId", receiptId);
    visit("suk", suk);
    visit("code", code);
  }
};

}  // namespace

void AmzInAppPurchManager::Init(AnswerCallback callback) {
  callback_ = std::move(callback);
  // Listening starts before the plug-in does, so that an answer given during its Init is heard.
  SDKManager::I().AddEvent(AmazonBillingPlugin::kTag, Bind(this, &AmzInAppPurchManager::OnAnswer));
  const std::string className(AmazonBillingPlugin::kClassName);
  const auto plugin = Plugins::Find<AmazonBillingPlugin>();
  if (!plugin) {
    CLoger::LogException(className + " is missing");
    return;
  }
  Log::Protect(className, [&] {
    plugin->Init();
    // Set only once Init has returned: if that throws, plugin_ stays null and later purchases fail
    // at once.
    plugin_ = plugin;
    CLoger::Log(className + " is init finish");
  });
}

void AmzInAppPurchManager::Purch(const IAPGoods& goods) {
  const std::string sku = goods.GetChannelId(kKey);
  if (!CheckPlugin()) return callback_(false, sku, {}, "amazon channel buy error:" + sku);
  skuByRequest_[plugin_->Purchas(sku)] = sku;
}

void AmzInAppPurchManager::UpdatePurch() {
  if (CheckPlugin()) plugin_->UpdatePurchas();
}

bool AmzInAppPurchManager::CheckPlugin() const {
  if (!plugin_) CLoger::LogWarning("AmzInAppPurchManager not init!");
  return plugin_ != nullptr;
}

void AmzInAppPurchManager::OnAnswer(int, const std::string& data) {
  const auto receipt = JsonHelper::DecodeJosn<Receipt>(data);
  if (!receipt) return;
  // Extracting forgets the request, so a repeated answer finds no entry and falls back on the suk
  // in the receipt.
  const auto request = skuByRequest_.extract(receipt->requestId);
  const std::string& sku = request ? request.mapped() : receipt->suk;
  if (receipt->code != kPaid && receipt->code != kPaidEarlier) {
    callback_(false, sku, {}, "amazon channel buy error:" + sku);
  } else {
    callback_(true, sku, receipt->receiptId, {});
  }
}
