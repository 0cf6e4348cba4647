// The power-ups, by rarity.
#pragma once

#include <algorithm>
#include <array>

#include "defs/item_type.h"

namespace BingoPCD {

inline constexpr std::array BasicPower{ItemType::XpTool, ItemType::DiamondTool, ItemType::CoinTool};
inline constexpr std::array RarePower{ItemType::DoubleXp, ItemType::AutoSelect1};
inline constexpr std::array EpicPower{ItemType::DoubleAllWin, ItemType::AutoSelect2, ItemType::BingoTool};
inline constexpr std::array OtherPower{ItemType::PreventBadBingo, ItemType::TipNumber};

/// Every power that a player can own: the basic, the rare, then the epic ones.
inline constexpr auto AllPowers = [] {
  std::array<ItemType, BasicPower.size() + RarePower.size() + EpicPower.size()> all{};
  auto next = std::ranges::copy(BasicPower, all.begin()).out;
  next = std::ranges::copy(RarePower, next).out;
  std::ranges::copy(EpicPower, next);
  return all;
}();

}  // namespace BingoPCD
