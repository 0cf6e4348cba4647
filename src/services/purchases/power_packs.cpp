/*
 * Holds the packs in one fixed table and ties two of them to store products. Coins buy a pack
 * through BuyForCoins, while SoldAs turns a paid product back into its pack; both ways end in
 * Grant.
 */
#include "services/purchases/power_packs.h"

#include <span>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "defs/power_groups.h"
#include "services/purchases/products.h"

namespace PowerPacks {
namespace {

constexpr int kSmallEpicPack = 4;
constexpr int kLargeEpicPack = 5;

// Gives two lists of equal length, which Grant pairs by index: two kinds with a countOfEach of 3
// give the counts {3, 3}.
PowerGoods Pack(int goodId, CostType costType, float price, std::span<const ItemType> kinds, int countOfEach) {
  return {.goodId = goodId,
          .costType = costType,
          .price = price,
          .contant = {{kinds.begin(), kinds.end()}, std::vector(kinds.size(), countOfEach)}};
}

}  // namespace

const std::vector<PowerGoods>& All() {
  // A price in money is only a guide: the store charges that of the product.
  static const std::vector<PowerGoods> packs{
      Pack(0, CostType::Coin, 1000, BingoPCD::BasicPower, 1),
      Pack(1, CostType::Coin, 2500, BingoPCD::BasicPower, 3),
      Pack(2, CostType::Coin, 2000, BingoPCD::RarePower, 2),
      Pack(3, CostType::Coin, 3000, BingoPCD::RarePower, 4),
      Pack(kSmallEpicPack, CostType::Dollar, 3.99f, BingoPCD::EpicPower, 5),
      Pack(kLargeEpicPack, CostType::Dollar, 5.99f, BingoPCD::EpicPower, 10),
  };
  return packs;
}

const IAPGoods* GoodIdToStroeId(int goodId) {
  if (goodId == kSmallEpicPack) return &IAPDefine::Powerx15();
  if (goodId == kLargeEpicPack) return &IAPDefine::Powerx30();
  return nullptr;
}

const PowerGoods* SoldAs(const IAPGoods& product) {
  // Runs the id mapping backwards: for "Powerx30", the coin packs give null, pack 4 gives
  // "Powerx15" and pack 5 matches.
  for (const PowerGoods& pack : All()) {
    if (const IAPGoods* sold = GoodIdToStroeId(pack.goodId); sold && sold->GameId == product.GameId) return &pack;
  }
  return nullptr;
}

// Does not save; that is left to the caller.
void Grant(const PowerGoods& pack) {
  const auto& [types, counts] = pack.contant;
  std::vector<ToolsItem> items;
  for (std::size_t i = 0; i < types.size(); ++i) items.push_back({types[i], counts[i]});
  PDM::ChangePower(items);
}

bool BuyForCoins(const PowerGoods& pack) {
  // For coin packs only: costType is not checked, and the cast would turn 3.99 into 3 coins.
  const auto price = static_cast<std::int64_t>(pack.price);
  if (price > PlayerGD::r().CoinCount) return false;
  PDM::ChangeCoin(-price);
  Grant(pack);
  PlayerGD::Save(/*immediately=*/true);
  return true;
}

}  // namespace PowerPacks
