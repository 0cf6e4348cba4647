/*
 * Links the coordinator to the billing plug-in: Purch and UpdatePurch send requests, and the
 * answers to both come back through OnAnswer. Init collects the store ids that the plug-in is
 * opened with and that OnAnswer later accepts.
 */
#include "services/purchases/google_channel.h"

#include <algorithm>

#include "data/codec/json.h"
#include "framework/config/logger.h"
#include "platform/device/game_settings.h"
#include "services/device/sdk_manager.h"
#include "services/purchases/products.h"

void GoogleInAppPurchManager::Init(AnswerCallback callback) {
  callback_ = std::move(callback);
  SDKManager::I().AddEvent(GoogleBillingPlugin::kTag, Bind(this, &GoogleInAppPurchManager::OnAnswer));
  for (const IAPGoods& goods : IAPDefine::AllGoods()) {
    // A product not sold in this channel gives an empty id, which must stay out of the list.
    if (std::string sku = goods.GetChannelId(kKey); !sku.empty()) skus_.push_back(std::move(sku));
  }
  plugin_ = Plugins::Find<GoogleBillingPlugin>();
  // The list must be full by now, since the plug-in gets all the ids in this one call.
  if (plugin_) plugin_->InitGoogleIAP(GameSettings::Text("billingPublicKey"), JsonHelper::ToJson(skus_));
}

void GoogleInAppPurchManager::Purch(const IAPGoods& goods) {
  const std::string sku = goods.GetChannelId(kKey);
  if (!plugin_) return callback_(false, sku, {}, "google channel buy error:" + sku);
  plugin_->Pay(sku);
}

void GoogleInAppPurchManager::UpdatePurch() {
  if (plugin_) plugin_->QueryPurchases();
}

void GoogleInAppPurchManager::Acknowledge(const std::string& orderId) {
  if (plugin_) plugin_->Acknowledge(orderId);
}

void GoogleInAppPurchManager::Decline(const std::string& orderId) {
  if (plugin_) plugin_->Decline(orderId);
}

void GoogleInAppPurchManager::OnAnswer(int code, const std::string& data) {
  const auto order = JsonHelper::DecodeJosn<GoogleOrder>(data);
  if (!order || std::ranges::find(skus_, order->sku) == skus_.end()) {
    CLoger::LogWarning("The store's answer names none of our products: " + data);
    return;
  }
  // Any code but kPaid counts as a failure, so kCancelled for a listed sku gives false and an
  // empty order id.
  if (code == GoogleBillingPlugin::kPaid) {
    callback_(true, order->sku, order->orderId, {});
  } else {
    callback_(false, order->sku, {}, "google channel buy error:" + order->sku);
  }
}
