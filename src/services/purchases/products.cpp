#include "services/purchases/products.h"

#include <algorithm>
#include <numeric>

#include "core/helpers/fun_helper.h"
#include "core/helpers/saturated.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "services/purchases/amazon_channel.h"
#include "services/purchases/google_channel.h"
#include "services/purchases/power_packs.h"
#include "services/purchases/purchase_manager.h"
#include "services/service_hooks.h"

namespace IAPDefine {
namespace {

struct Listing {
  const char* gameId;
  const char* storeSuffix;
  int price;
};

constexpr char kStorePrefix[] = "com.korvessa.corvellian.";
/// Any delay will do: the broadcasts of one kind that wait together are sent as one.
constexpr float kMergedBroadcastSeconds = 0.01f;
constexpr Listing kListings[] = {
    {"300kcoins", "300kcoins", 9999}, {"120kcoins", "120kcoins", 4999}, {"40kcoins", "40kcoins", 1999},
    {"15kcoins", "15kcoins", 999},    {"6kcoins", "6kcoins", 499},      {"3kcoins", "3kcoins", 299},
    {"2500gems", "6600chips", 9999},  {"1100gems", "3000chips", 4999},  {"300gems", "1000chips", 1999},
    {"120gems", "400chips", 999},     {"60gems", "200chips", 499},      {"30gems", "100chips", 299},
    {"Powerx15", "powerups1", 299},   {"Powerx30", "powerups2", 499},   {"AddBall", "addballs", 99},
    {"Rocket", "rocket", 99},
};

enum Place { kFirstGemPack = kPacksPerCurrency, kPowerx15 = 2 * kPacksPerCurrency, kPowerx30, kAddBall, kRocket };

struct Catalogue {
  Catalogue() {
    for (const Listing& listing : kListings) {
      IAPGoodsInfos& infos =
          goods.emplace_back(listing.gameId).ChannelInfos[std::string(GoogleInAppPurchManager::kKey)];
      infos.ChannelId = std::string(kStorePrefix) + listing.storeSuffix;
      infos.Price = listing.price;
    }
    goods[kAddBall].IsForItsBuyerOnly = true;
    goods[kRocket].IsForItsBuyerOnly = true;
  }

  std::vector<IAPGoods> goods;
};

int AmountAt(const std::array<int, kPacksPerCurrency>& amounts, int index) {
  return index >= 0 && index < kPacksPerCurrency ? amounts[index] : 0;
}

std::unique_ptr<IPurchManager> CreateChannel(GameChannel channel) {
  if (channel == GameChannel::Amazon) return std::make_unique<AmzInAppPurchManager>();
  if (channel == GameChannel::Google) return std::make_unique<GoogleInAppPurchManager>();
  return nullptr;
}

/// What has been granted while no screen waited for it: it is shown in one notice, once the map is up, however many
/// orders the store had kept.
struct Unseen {
  std::vector<ToolsItem> items;

  void Add(const ToolsItem& item) {
    if (item.Count == 0) return;
    if (items.empty()) InAppPurchManager::I().ShowOnMap(Show);
    const auto same = std::ranges::find(items, item.Type, &ToolsItem::Type);
    same == items.end() ? items.push_back(item) : void(same->Count = Saturated::Sum(same->Count, item.Count));
  }

  static void Show(Callback<> onClose) {
    FunHelper::SafeInvoke(ServiceHooks::I().showReward,
                          RewardNotice{.title = "Congratulations",
                                       .text = "Thank you for your purchase!",
                                       .rewards = std::exchange(RunState<Unseen>().items, {}),
                                       .onClose = std::move(onClose)});
  }
};

/// The coordinator saves it.
void Grant(int index) {
  const IAPGoods& goods = AllGoods()[index];
  const PowerGoods* powerPack = PowerPacks::SoldAs(goods);
  const int coins = IndexToCointCount(index);
  const int gems = IndexToDiamonCount(index - kFirstGemPack);
  const bool isAwaited = InAppPurchManager::I().IsAwaited(goods);
  // Grants that come together are announced together, so that the counters rise once by their sum.
  const float broadcastDelay = isAwaited ? PDM::kNoDelay : kMergedBroadcastSeconds;
  PlayerGD::w().IsBuyRemoveAd = true;
  if (coins) PDM::ChangeCoin(coins, broadcastDelay);
  if (gems) PDM::ChangeDiamon(gems, broadcastDelay);
  if (powerPack) PowerPacks::Grant(*powerPack);
  if (isAwaited) {
    if (powerPack) FunHelper::SafeInvoke(ServiceHooks::I().showBoughtPowers, goods);
    return;
  }
  Unseen& unseen = RunState<Unseen>();
  unseen.Add({ItemType::Coin, coins});
  unseen.Add({ItemType::Diamond, gems});
  // The packs' powers are counted together, as the top bar counts them, so that the notice has room for them all.
  if (powerPack) {
    const auto& [kinds, counts] = powerPack->contant;
    unseen.Add({ItemType::Power, std::accumulate(counts.begin(), counts.end(), 0)});
  }
}

}  // namespace

std::vector<IAPGoods>& AllGoods() { return RunState<Catalogue>().goods; }

IAPGoods& Powerx15() { return AllGoods()[kPowerx15]; }

IAPGoods& Powerx30() { return AllGoods()[kPowerx30]; }

IAPGoods& AddBall() { return AllGoods()[kAddBall]; }

IAPGoods& Rocket() { return AllGoods()[kRocket]; }

int IndexToCointCount(int index) { return AmountAt(CoinCountList, index); }

int IndexToDiamonCount(int index) { return AmountAt(DiamonCountList, index); }

void InitIAP() { InAppPurchManager::I().Init(CreateChannel(AppConfigs::I().Channel), AllGoods(), OnPurchCallback); }

void OnPurchCallback(bool ok, const IAPGoods& goods, const std::string&) {
  const auto listed = std::ranges::find(AllGoods(), goods.GameId, &IAPGoods::GameId);
  if (listed == AllGoods().end()) {
    CLoger::LogWarning("OnPurchCallback not find good " + goods.GameId + "!");
    return;
  }
  const bool isAwaited = InAppPurchManager::I().IsAwaited(goods);
  if (ok) Grant(static_cast<int>(listed - AllGoods().begin()));
  const auto announce = [ok, &goods] {
    MessageManger::SendMessage(ok ? ProjectMessage::PlayerChargeSuccess : ProjectMessage::PlayerChargeFail, goods);
  };
  // The bus takes a few messages a frame, and a thousand orders that the store kept would hold up all others.
  const std::string key = (ok ? "IAPDefine.Charged." : "IAPDefine.NotCharged.") + goods.GameId;
  isAwaited ? announce() : SchudleManger::I().CallOnce(key, announce, kMergedBroadcastSeconds);
}

}  // namespace IAPDefine
