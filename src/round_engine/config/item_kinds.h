// Questions about item kinds, and the dealing out of power groups.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "defs/power_groups.h"
#include "defs/tools_item.h"

namespace BCCDAF {
inline bool IsEqueal(const ToolsItem& item, ItemType type) { return item.ItemType() == type; }
}  // namespace BCCDAF

namespace BingoPCF {

/// Whether it is a power that daubs cells.
bool IsAutoSelectTools(ItemType type);
/// The cells per card that it daubs; 0 for any other kind.
int GetAutoSelectCount(ItemType type);
/// A power that a player can own, or a group of powers.
bool IsPower(ItemType type);
/// BasicPower, RarePower, EpicPower, OtherPower or Power.
bool IsGatherPower(ItemType type);
/// What a cell item pays in: Coin for CoinTool and so on. Other kinds stay as they are.
ItemType ExchangeToolType(ItemType type);

/// The powers of a group; none for a kind that is no group.
std::span<const ItemType> GetPowerGather(ItemType group);
/// The powers of several groups, commonest first. With Power among them it is just that group.
std::vector<ItemType> GetPowerGather(const std::vector<ItemType>& groups);
/// `count` powers, spread evenly over the group's kinds in a random order.
std::vector<ToolsItem> CreateGatherItems(ItemType group, int count);
std::vector<ToolsItem> CreateGatherItems(int count, const std::vector<ItemType>& groups);

}  // namespace BingoPCF

namespace VQPCD {

bool HasIcon(const ToolsItem& item);
/// The overlay's FlyObjType for a kind, as a number: 1 coins, 2 gems, 3 experience, 4 powers, otherwise 0.
int GetTipFlyType(ItemType type);
std::optional<::CropItemType> CropItemType(const ToolsItem& item);

}  // namespace VQPCD
