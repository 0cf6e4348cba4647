// The six packs of power-ups: four for coins and two for money. They are granted here rather than by the shop's page,
// which may have gone by the time that the store answers.
#pragma once

#include <vector>

#include "round_engine/powers/power_goods.h"

class IAPGoods;

namespace PowerPacks {

/// By goodId.
const std::vector<PowerGoods>& All();

/// Null for a pack that costs coins.
const IAPGoods* GoodIdToStroeId(int goodId);
/// Null for a product that is no pack of powers.
const PowerGoods* SoldAs(const IAPGoods& product);

/// Adds the pack to the stocks, with one PowerDataChange.
void Grant(const PowerGoods& pack);
/// Takes the price, grants the pack and saves. Answers false, and does nothing, when the player has too few coins.
bool BuyForCoins(const PowerGoods& pack);

}  // namespace PowerPacks
