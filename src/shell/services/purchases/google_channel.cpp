/*
 * Passes purchases to the billing plug-in by store id, and its paid answers back to the callback
 * given to Init.
 */
#include "shell/services/purchases/google_channel.h"

#include <algorithm>

#include "data/codec/json.h"
#include "platform/device/game_settings.h"
#include "shell/services/device/sdk_manager.h"
#include "shell/services/purchases/products.h"

void GoogleInAppPurchManager::Init(AnswerCallback callback) {
  callback_ = std::move(callback);
  // Listens before the plug-in is started, so that an early answer is not missed.
  SDKManager::I().AddEvent(GoogleBillingPlugin::kTag, Bind(this, &GoogleInAppPurchManager::OnAnswer));
  for (const IAPGoods& goods : IAPDefine::AllGoods()) {
    // Products without an id for this store are left out, and OnAnswer later ignores any id not
    // collected here.
    if (std::string sku = goods.GetChannelId(kKey); !sku.empty()) skus_.push_back(std::move(sku));
  }
  plugin_ = Plugins::Find<GoogleBillingPlugin>();
  if (plugin_) plugin_->InitGoogleIAP(GameSettings::Text("billingPublicKey"), JsonHelper::ToJson(skus_));
}

void GoogleInAppPurchManager::Purch(const IAPGoods& goods) {
  if (plugin_) plugin_->Pay(goods.GetChannelId(kKey));
}

void GoogleInAppPurchManager::OnAnswer(int code, const std::string& sku) {
  if (code == GoogleBillingPlugin::kPaid && std::ranges::find(skus_, sku) != skus_.end()) callback_(true, sku, {});
}
