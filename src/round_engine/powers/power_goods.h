// One offer of the power-up shop.
#pragma once

#include <vector>

#include "defs/item_type.h"

enum class CostType { Dollar, Coin, Diamon, None };

/// What an offer holds: counts[i] of types[i].
struct GoodCantant {
  std::vector<ItemType> types;
  std::vector<int> counts;
};

struct PowerGoods {
  int goodId = 0;  ///< Its place in the shop's list.
  CostType costType = CostType::Coin;
  float price = 0;
  GoodCantant contant;
  int canBuyMaxCount = 0;
  int canBuyMinCount = 0;
  int number = 0;
};
