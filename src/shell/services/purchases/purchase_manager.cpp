/*
 * Stands between the screens that sell, the store's channel and the handler that grants. Purch
 * notes who is waiting and what data goes with the product, then asks the channel; the answer
 * comes back through PurchCallback by store id. There the order is checked against those already
 * granted, the handler grants and saves, the store gets its acknowledgement, and the buyer is
 * called last. Notices for purchases that nobody awaits are queued until the map is up.
 */
#include "shell/services/purchases/purchase_manager.h"

#include "core/helpers/fun_helper.h"
#include "data/codec/json.h"
#include "data/player/player_game_data.h"
#include "data/store/account_data_manager.h"
#include "defs/project_message.h"
#include "defs/screens.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "platform/device/stored_settings.h"
#include "shell/services/user/user_client.h"

namespace {

/// A store's plug-in may still be connecting when the game starts.
constexpr float kFirstQuerySeconds = 1;

}  // namespace

void InAppPurchManager::Init(std::unique_ptr<IPurchManager> channel, std::span<IAPGoods> goods, GrantCallback handler) {
  // purchManager_ then stays null, which the other methods test before they use the store.
  if (!channel) return;
  purchManager_ = std::move(channel);
  purchCallback_ = std::move(handler);
  // The pending data and the products by store id must be in place before the channel starts, as
  // it may answer from then on.
  LoadPurchDatas();
  for (IAPGoods& product : goods) {
    if (product.ChannelInfos.contains(ChannelKey())) channelGoods_[product.GetChannelId(ChannelKey())] = &product;
  }
  // The game must start even when its store does not.
  Log::Protect("starting the store", [this] { purchManager_->Init(Bind(this, &InAppPurchManager::PurchCallback)); });
  // Takes the same path as a return to the game, and asks for purchases that were paid but not
  // delivered.
  SchudleManger::I().Schudle([this] { OnFocusChange(true); }, kFirstQuerySeconds, this);
}

void InAppPurchManager::Purch(const IAPGoods& goods, BuyerCallback callback) {
  if (!purchManager_) return;
  if (!channelGoods_.contains(goods.GetChannelId(ChannelKey()))) {
    // No answer would ever name it, and the buyer waits for one.
    const std::string reason = "\"" + goods.GameId + "\" is not sold in channel " + std::string(ChannelKey());
    CLoger::LogWarning(reason);
    return FunHelper::SafeInvoke(callback, false, reason);
  }
  if (callback) purchCallBacks_[goods.GameId] = std::move(callback);
  // Kept in memory only. After a restart the same product counts as not awaited, so its notice
  // goes to the map.
  awaited_.insert(goods.GameId);
  // Stored before the store is asked, because the game may end while the purchase is still open.
  if (!goods.PurchData.empty()) {
    goodsPurchDatas_[goods.GetChannelId(ChannelKey())] = goods.PurchData;
    SavePurchDatas();
  }
  purchManager_->Purch(goods);
}

void InAppPurchManager::Purch(IAPGoods& goods, std::string purchData, BuyerCallback callback) {
  goods.PurchData = std::move(purchData);
  Purch(goods, std::move(callback));
}

std::string_view InAppPurchManager::ChannelKey() const {
  return purchManager_ ? purchManager_->ChannelKey() : IAPGoods::DefaultChannel;
}

void InAppPurchManager::CheckGoodIsPurch(const IAPGoods& goods, Callback<bool> callback) {
  if (purchManager_) purchManager_->CheckGoodsIsPurch(goods, std::move(callback));
}

void InAppPurchManager::AddGoodPurch(const IAPGoods& goods, Callback<bool> callback) {
  if (purchManager_) purchManager_->AddGoodPurch(goods, std::move(callback));
}

void InAppPurchManager::OnFocusChange(bool focused) {
  if (focused && purchManager_) purchManager_->UpdatePurch();
}

void InAppPurchManager::PurchCallback(bool ok, const std::string& storeId, const std::string& orderId,
                                      const std::string& info) {
  const auto found = channelGoods_.find(storeId);
  if (found == channelGoods_.end()) {
    CLoger::LogWarning("No product has the id \"" + storeId + "\" in channel " + std::string(ChannelKey()));
    return;
  }
  // The order's id is what prevents a second grant, so a paid answer without one is refused. A
  // failed purchase needs none.
  if (ok && orderId.empty()) {
    CLoger::LogWarning("The store's answer for \"" + storeId + "\" names no order");
    return;
  }
  if (ok && PlayerGD::r().GrantedOrders.contains(orderId)) {
    // Granted before the store heard of it: a crash came between the two, or the grant's save had failed.
    AcknowledgeOnceKept(orderId);
    return;
  }
  IAPGoods& goods = *found->second;
  // Taken out on failure as well as success, since either answer ends the purchase. The data is
  // back in the product before the handler sees it, even if this run never set it.
  if (const auto pending = goodsPurchDatas_.extract(storeId)) {
    goods.PurchData = pending.mapped();
    SavePurchDatas();
  }
  if (ok) {
    AnalyseManager::I().UserEvent("IAP",
                                  JsonValue::Object{{"GoodsId", storeId}, {"Price", goods.GetPrice(ChannelKey())}});
    // The handler saves the account at once, and this with it.
    PlayerGD::w().GrantedOrders.insert(orderId);
  }
  // The grant comes before the acknowledgement, because a store that has been told stops offering
  // the order, and a crash in between would lose it.
  purchCallback_(ok, goods, info);
  if (ok) AcknowledgeOnceKept(orderId);
  // Not earlier, as the handler still asks whether the product is awaited. Not later, as a buyer
  // who buys again from the callback sets a new mark, which must stay.
  awaited_.erase(goods.GameId);
  FunHelper::SafeInvoke(purchCallBacks_[goods.GameId], ok, info);
}

void InAppPurchManager::AcknowledgeOnceKept(const std::string& orderId) {
  // While the grant is not in both copies, the store keeps offering the order, so that a crash meanwhile loses nothing.
  if (AccountDataManager::SaveToBothCopies()) purchManager_->Acknowledge(orderId);
}

void InAppPurchManager::OnAwake() {
  MessageManger::AddEvent(this, ProjectMessage::LevelMapTaskFinish, &InAppPurchManager::OnMapReady);
}

void InAppPurchManager::ShowOnMap(Callback<> show) { IsMapUp() ? show() : unshown_.push_back(std::move(show)); }

void InAppPurchManager::OnMapReady() {
  hasMapOpened_ = true;
  // The queue is emptied before the notices run, in the order they came, so one that queues
  // another does not disturb the loop.
  for (Callback<>& show : std::exchange(unshown_, {})) show();
}

bool InAppPurchManager::IsMapUp() const {
  const Handle<Node> map = UIManager::I().GetUI(UITypeDefine::I().LevelMapUI);
  // The map may exist before its opening tasks are done, which the flag covers. The flag then
  // stays set, so the node tells whether the map is showing now.
  return hasMapOpened_ && map && map->IsActive();
}

void InAppPurchManager::LoadPurchDatas() {
  Log::Protect("reading the pending purchases", [this] {
    const auto stored = JsonHelper::DecodeJosn<decltype(goodsPurchDatas_)>(StoredSettings::GetText(goodsDatasKey));
    // Text that does not decode leaves the map of pending data as it was.
    if (stored) goodsPurchDatas_ = *stored;
  });
}

void InAppPurchManager::SavePurchDatas() const {
  StoredSettings::SetText(goodsDatasKey, JsonHelper::ToJson(goodsPurchDatas_));
  // A store's own screen may take over before this frame ends.
  StoredSettings::Flush();
}
