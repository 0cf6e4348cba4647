// A plug-in's answer, through the bridge and on to both store channels.
#include "data/codec/json.h"
#include "fuzz/harness.h"
#include "services/device/sdk_manager.h"
#include "services/purchases/amazon_channel.h"
#include "services/purchases/google_channel.h"
#include "services/purchases/products.h"

namespace {

// The data goes in as a string, so JSON within it is escaped and has to be parsed a second time by
// whoever receives it.
std::string Answer(std::string tag, std::string data) {
  return JsonValue(JsonValue::Object{{"tag", std::move(tag)}, {"code", 1}, {"data", std::move(data)}}).ToJson();
}

std::string StoreId(const IAPGoods& goods) { return goods.GetChannelId(GoogleInAppPurchManager::kKey); }

void RequireListed(bool, const std::string& storeId, const std::string&, const std::string&) {
  // None would be an unknown product, and two an ambiguous one. The success flag is ignored, so a
  // failed purchase must name a listed product too.
  Require(std::ranges::count(IAPDefine::AllGoods(), storeId, StoreId) == 1, "only a listed product is answered for");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {Answer(DevicePlugin::kPhotoTag, ""),
          Answer(GoogleBillingPlugin::kTag,
                 JsonHelper::ToJson(GoogleOrder{.sku = StoreId(IAPDefine::Rocket()), .orderId = "o"})),
          Answer(AmazonBillingPlugin::kTag, R"({"requestId":"1","userId":"u","receiptId":"r","suk":"s","code":2})")};
}

void Fuzz(std::string_view bytes) {
  GoogleInAppPurchManager google;
  google.Init(&RequireListed);
  // Counting a receipt once is the coordinator's part: a channel passes each answer on once.
  int answers = 0;
  // Declared after the counter that its callback refers to, and so destroyed before it.
  AmzInAppPurchManager amazon;
  amazon.Init([&answers](bool, const std::string&, const std::string&, const std::string&) { ++answers; });

  SDKManager::I().AndroidToGame(std::string(bytes));
  // The same bytes again, so that an answer which comes twice is tried as well.
  SDKManager::I().AndroidToGame(std::string(bytes));
  // One for each delivery at most. None is fine too, as when the bytes cannot be read.
  Require(answers <= 2, "an answer is passed on once");
}
