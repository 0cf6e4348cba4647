#include "services/purchases/purchase_manager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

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
#include "services/service_hooks.h"
#include "services/user/user_client.h"

namespace {

/// A store's plug-in may still be connecting when the game starts.
constexpr float kFirstQuerySeconds = 1;

}  // namespace

void InAppPurchManager::Init(std::unique_ptr<IPurchManager> channel, std::span<IAPGoods> goods, GrantCallback handler) {
  if (!channel) return;
  purchManager_ = std::move(channel);
  purchCallback_ = std::move(handler);
  LoadPurchDatas();
  for (IAPGoods& product : goods) {
    if (product.ChannelInfos.contains(ChannelKey())) channelGoods_[product.GetChannelId(ChannelKey())] = &product;
  }
  // The game must start even when its store does not.
  Log::Protect("starting the store", [this] { purchManager_->Init(Bind(this, &InAppPurchManager::PurchCallback)); });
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
  awaited_.insert(goods.GameId);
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

void InAppPurchManager::StopWaiting(const IAPGoods& goods) {
  awaited_.erase(goods.GameId);
  purchCallBacks_.erase(goods.GameId);
}

void InAppPurchManager::PurchCallback(bool ok, const std::string& storeId, const std::string& orderId,
                                      const std::string& info) {
  const auto found = channelGoods_.find(storeId);
  if (found == channelGoods_.end()) {
    CLoger::LogWarning("No product has the id \"" + storeId + "\" in channel " + std::string(ChannelKey()));
    return;
  }
  if (ok && orderId.empty()) {
    // Such a sale could never be settled with the store, so the buyer hears that it failed.
    const std::string reason = "The store's answer for \"" + storeId + "\" names no order";
    CLoger::LogWarning(reason);
    return PurchCallback(false, storeId, {}, reason);
  }
  if (ok) offered_.insert(orderId);
  if (ok && PlayerGD::r().GrantedOrders.contains(orderId)) {
    // Granted before the store heard of it: a crash came between the two, or the grant's save had failed. A store
    // that is asked again names all such orders at once, and each would write both copies of the save on its own.
    if (granted_.empty()) SchudleManger::I().NextFrame(Bind(this, &InAppPurchManager::AcknowledgeGranted));
    granted_.push_back(orderId);
    return;
  }
  if (ok && declinedOrders_.contains(orderId)) return purchManager_->Decline(orderId);
  IAPGoods& goods = *found->second;
  if (const auto pending = goodsPurchDatas_.extract(storeId)) {
    goods.PurchData = pending.mapped();
    SavePurchDatas();
  }
  if (!ok) {
    purchCallback_(false, goods, info);
    return AnswerBuyer(goods, false, info);
  }
  if (IsAwaited(goods)) return Deliver(std::array{Arrival{&goods, orderId}});
  if (goods.IsForItsBuyerOnly) return Decline(goods, orderId);
  if (!unawaitedIds_.insert(orderId).second) return;
  // A store that is asked again answers for all that it keeps at once, and each grant would be saved on its own.
  if (unawaited_.empty()) SchudleManger::I().NextFrame(Bind(this, &InAppPurchManager::DeliverUnawaited));
  unawaited_.push_back({&goods, orderId});
}

void InAppPurchManager::Deliver(std::span<const Arrival> arrivals) {
  const std::size_t room = MakeRoomForGrants(arrivals.size());
  if (room < arrivals.size()) {
    const std::string reason = fmt::format(
        "{} orders wait in the store for a later start: the granted orders that it still offers fill their list",
        arrivals.size() - room);
    CLoger::LogWarning(reason);
    for (const Arrival& waiting : arrivals.subspan(room)) AnswerBuyer(*waiting.goods, false, reason);
    arrivals = arrivals.first(room);
    if (arrivals.empty()) return;
  }
  for (const auto& [goods, orderId] : arrivals) {
    AnalyseManager::I().UserEvent("IAP", JsonValue::Object{{"GoodsId", goods->GetChannelId(ChannelKey())},
                                                           {"Price", goods->GetPrice(ChannelKey())}});
    Reachable::kGrantedOrders.Add(PlayerGD::w().GrantedOrders, orderId);
    purchCallback_(true, *goods, {});
  }
  PlayerGD::Save(/*immediately=*/true);
  std::vector<std::string> orderIds;
  for (const Arrival& arrival : arrivals) orderIds.push_back(arrival.orderId);
  AcknowledgeOnceKept(orderIds);
  for (const Arrival& arrival : arrivals) AnswerBuyer(*arrival.goods, true, {});
}

std::size_t InAppPurchManager::MakeRoomForGrants(std::size_t count) {
  const std::size_t most = Reachable::kGrantedOrders.most;
  const OrderedSet<std::string>& granted = PlayerGD::r().GrantedOrders;
  if (granted.size() + count > most) {
    std::size_t excess = granted.size() + count - most;
    OrderedSet<std::string> kept;
    for (const std::string& orderId : granted) {
      if (excess > 0 && !offered_.contains(orderId)) {
        --excess;
        continue;
      }
      kept.insert(orderId);
    }
    PlayerGD::w().GrantedOrders = std::move(kept);
  }
  return std::min(count, most - std::min(most, granted.size()));
}

void InAppPurchManager::DeliverUnawaited() {
  const std::vector<Arrival> arrivals = std::exchange(unawaited_, {});
  unawaitedIds_.clear();
  Deliver(arrivals);
}

void InAppPurchManager::AcknowledgeGranted() { AcknowledgeOnceKept(std::exchange(granted_, {})); }

void InAppPurchManager::Decline(const IAPGoods& goods, const std::string& orderId) {
  CLoger::Log("No round waits for order " + orderId + " of \"" + goods.GameId + "\", so it is declined");
  if (!declinedOrders_.insert(orderId).second) return;
  // A store that answers for its whole book may name thousands at once, and each would write all the declined ones.
  if (declining_.empty()) SchudleManger::I().NextFrame(Bind(this, &InAppPurchManager::DeclineKept));
  declining_.push_back(orderId);
  if (refundsUnshown_++ == 0) ShowOnMap(Bind(this, &InAppPurchManager::ShowRefunds));
}

void InAppPurchManager::DeclineKept() {
  StoredSettings::SetText(declinedOrdersKey, JsonHelper::ToJson(declinedOrders_));
  StoredSettings::Flush();
  for (const std::string& orderId : std::exchange(declining_, {})) purchManager_->Decline(orderId);
}

void InAppPurchManager::ShowRefunds(Callback<> onClose) {
  const int count = std::exchange(refundsUnshown_, 0);
  const std::string text =
      count == 1 ? "The round had ended before the store confirmed your purchase, so it has been refunded."
                 : fmt::format(
                       "The round had ended before the store confirmed {} of your purchases, so they have "
                       "been refunded.",
                       count);
  FunHelper::SafeInvoke(ServiceHooks::I().showMessage,
                        MessageNotice{.title = "Purchase Refunded", .text = text, .onClose = std::move(onClose)});
}

void InAppPurchManager::AnswerBuyer(const IAPGoods& goods, bool ok, const std::string& info) {
  // Any other answer is for an order of an earlier purchase, which the player is shown on the map.
  if (awaited_.erase(goods.GameId) == 0) return;
  if (const auto buyer = purchCallBacks_.find(goods.GameId); buyer != purchCallBacks_.end()) {
    FunHelper::SafeInvoke(buyer->second, ok, info);
  }
}

void InAppPurchManager::AcknowledgeOnceKept(const std::vector<std::string>& orderIds) {
  // While the grants are not in both copies, the store keeps offering the orders, so that a crash meanwhile loses
  // nothing. Both copies are written once for all the orders that arrived together.
  if (!AccountDataManager::SaveToBothCopies()) return;
  for (const std::string& orderId : orderIds) purchManager_->Acknowledge(orderId);
}

void InAppPurchManager::OnAwake() {
  MessageManger::AddEvent(this, ProjectMessage::LevelMapTaskFinish, &InAppPurchManager::OnMapReady);
}

void InAppPurchManager::ShowOnMap(Notice show) {
  unshown_.push_back(std::move(show));
  ShowNext(IsMapUp());
}

void InAppPurchManager::ShowNext(bool isMapUp) {
  if (isNoticeUp_ || unshown_.empty() || !isMapUp) return;
  isNoticeUp_ = true;
  const Notice show = std::move(unshown_.front());
  unshown_.erase(unshown_.begin());
  show(Bind(this, &InAppPurchManager::OnNoticeClosed));
}

void InAppPurchManager::OnNoticeClosed() {
  isNoticeUp_ = false;
  // It was closed over the map.
  ShowNext(/*isMapUp=*/true);
}

void InAppPurchManager::OnMapReady() {
  hasMapOpened_ = true;
  ShowNext(/*isMapUp=*/true);
}

bool InAppPurchManager::IsMapUp() const {
  const Handle<Node> map = UIManager::I().GetUI(UITypeDefine::I().LevelMapUI);
  return hasMapOpened_ && map && map->IsActive();
}

void InAppPurchManager::LoadPurchDatas() {
  Log::Protect("reading the pending purchases", [this] {
    const auto stored = JsonHelper::DecodeJosn<decltype(goodsPurchDatas_)>(StoredSettings::GetText(goodsDatasKey));
    if (stored) goodsPurchDatas_ = *stored;
  });
  Log::Protect("reading the declined orders", [this] {
    const auto stored = JsonHelper::DecodeJosn<decltype(declinedOrders_)>(StoredSettings::GetText(declinedOrdersKey));
    if (stored) declinedOrders_ = *stored;
  });
}

void InAppPurchManager::SavePurchDatas() const {
  StoredSettings::SetText(goodsDatasKey, JsonHelper::ToJson(goodsPurchDatas_));
  // A store's own screen may take over before this frame ends.
  StoredSettings::Flush();
}
