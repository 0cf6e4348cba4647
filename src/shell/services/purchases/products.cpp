/*
 * Builds the catalogue of products and gives the player what was bought. A product's position in
 * the catalogue decides what it grants, so the listings, the named places and the amount lists
 * have to agree. The purchase coordinator calls OnPurchCallback with the store's answer, which
 * finds that position, has Grant change and save the account, and then tells the rest of the game
 * by message.
 */
#include "shell/services/purchases/products.h"

#include <algorithm>

#include "core/helpers/fun_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "shell/services/purchases/amazon_channel.h"
#include "shell/services/purchases/google_channel.h"
#include "shell/services/purchases/power_packs.h"
#include "shell/services/purchases/purchase_manager.h"
#include "shell/services/service_hooks.h"

namespace IAPDefine {
namespace {

struct Listing {
  const char* gameId;
  const char* storeSuffix;
  int price;
};

constexpr char kStorePrefix[] = "com.korvessa.corvellian.";
// Order matters here: six coin packs, six gem packs, then the power packs and single items. The
// store's suffix is not always the game's id, as the gem packs show, so neither can be derived
// from the other.
constexpr Listing kListings[] = {
    {"300kcoins", "300kcoins", 9999}, {"120kcoins", "120kcoins", 4999}, {"40kcoins", "40kcoins", 1999},
    {"15kcoins", "15kcoins", 999},    {"6kcoins", "6kcoins", 499},      {"3kcoins", "3kcoins", 299},
    {"2500gems", "6600chips", 9999},  {"1100gems", "3000chips", 4999},  {"300gems", "1000chips", 1999},
    {"120gems", "400chips", 999},     {"60gems", "200chips", 499},      {"30gems", "100chips", 299},
    {"Powerx15", "powerups1", 299},   {"Powerx30", "powerups2", 499},   {"AddBall", "addballs", 99},
    {"Rocket", "rocket", 99},
};

// Positions in kListings. With six packs for each currency the gems start at 6, Powerx15 is 12 and
// Rocket is 15. A row inserted above them shifts them all.
enum Place { kFirstGemPack = kPacksPerCurrency, kPowerx15 = 2 * kPacksPerCurrency, kPowerx30, kAddBall, kRocket };

struct Catalogue {
  Catalogue() {
    for (const Listing& listing : kListings) {
      IAPGoodsInfos& infos =
          goods.emplace_back(listing.gameId).ChannelInfos[std::string(GoogleInAppPurchManager::kKey)];
      infos.ChannelId = std::string(kStorePrefix) + listing.storeSuffix;
      infos.Price = listing.price;
    }
  }

  // The coordinator keeps pointers to these elements, so the vector must not grow or be reordered
  // after InitIAP.
  std::vector<IAPGoods> goods;
};

// Grant asks for both currencies whatever the product is, and relies on 0 for a position outside
// the list, negative ones included.
int AmountAt(const std::array<int, kPacksPerCurrency>& amounts, int index) {
  return index >= 0 && index < kPacksPerCurrency ? amounts[index] : 0;
}

std::unique_ptr<IPurchManager> CreateChannel(GameChannel channel) {
  if (channel == GameChannel::Amazon) return std::make_unique<AmzInAppPurchManager>();
  if (channel == GameChannel::Google) return std::make_unique<GoogleInAppPurchManager>();
  // Without a channel the coordinator stays idle, and purchases are never answered.
  return nullptr;
}

/// What the player sees of a purchase that no screen waits for, once the map is up.
Callback<> DeliveryNotice(const IAPGoods& goods, int coins, int gems, bool isPowerPack) {
  // The notice may run much later. Capturing by reference works because Grant passes an element of
  // the catalogue, which stays in place.
  if (isPowerPack) return [&goods] { FunHelper::SafeInvoke(ServiceHooks::I().showBoughtPowers, goods); };
  if (coins == 0 && gems == 0) return {};
  const ToolsItem reward = coins ? ToolsItem{ItemType::Coin, coins} : ToolsItem{ItemType::Diamond, gems};
  return [reward] {
    FunHelper::SafeInvoke(
        ServiceHooks::I().showReward,
        RewardNotice{.title = "Congratulations", .text = "Thank you for your purchase!", .reward = reward});
  };
}

void Grant(int index) {
  const IAPGoods& goods = AllGoods()[index];
  const PowerGoods* powerPack = PowerPacks::SoldAs(goods);
  const int coins = IndexToCointCount(index);
  const int gems = IndexToDiamonCount(index - kFirstGemPack);
  // Set by a purchase of any product, not by one in particular.
  PlayerGD::w().IsBuyRemoveAd = true;
  if (coins) PDM::ChangeCoin(coins);
  if (gems) PDM::ChangeDiamon(gems);
  if (powerPack) PowerPacks::Grant(*powerPack);
  // Saved before anything is shown, so that a crash during a notice cannot undo the grant.
  PlayerGD::Save(/*immediately=*/true);
  // A buyer who is waiting hears through the callback, so only a power pack is shown here.
  // Otherwise the notice is handed over for the map.
  if (!InAppPurchManager::I().IsAwaited(goods)) {
    if (Callback<> notice = DeliveryNotice(goods, coins, gems, powerPack != nullptr)) {
      InAppPurchManager::I().ShowOnMap(std::move(notice));
    }
  } else if (powerPack) {
    FunHelper::SafeInvoke(ServiceHooks::I().showBoughtPowers, goods);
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
  // "120gems" is at position 9: it gives no coins, as 9 is past the coin packs, and the gems at 9
  // - 6 = 3 in DiamonCountList.
  if (ok) Grant(static_cast<int>(listed - AllGoods().begin()));
  // Sent after the grant, so that listeners already find the new balance.
  MessageManger::SendMessage(ok ? ProjectMessage::PlayerChargeSuccess : ProjectMessage::PlayerChargeFail, goods);
}

}  // namespace IAPDefine
