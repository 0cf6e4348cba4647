/*
 * Sorts item kinds into families and turns a power group into concrete powers. The single-group
 * look-up is the base: a kind counts as a group exactly when that look-up gives a non-empty list,
 * and the look-up for several groups joins those lists. Dealing builds on the joined list,
 * shuffles it and splits a count over it. The remaining functions translate kinds for cells, icons
 * and the overlay.
 */
#include "round_engine/config/item_kinds.h"

#include <algorithm>

#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"

namespace BingoPCF {

bool IsAutoSelectTools(ItemType type) { return type >= ItemType::AutoSelect1 && type <= ItemType::AutoSelect4; }

// Counts from the enumerator's position, so AutoSelect1 gives 1 and AutoSelect4 gives 4. This
// needs the four to stay consecutive and in order in ItemType.
int GetAutoSelectCount(ItemType type) {
  return IsAutoSelectTools(type) ? static_cast<int>(type) - static_cast<int>(ItemType::AutoSelect1) + 1 : 0;
}

bool IsPower(ItemType type) { return IsGatherPower(type) || CollectionsHelper::Contains(BingoPCD::AllPowers, type); }

bool IsGatherPower(ItemType type) { return !GetPowerGather(type).empty(); }

ItemType ExchangeToolType(ItemType type) {
  switch (type) {
    case ItemType::CoinTool:
      return ItemType::Coin;
    case ItemType::XpTool:
      return ItemType::Xp;
    case ItemType::DiamondTool:
      return ItemType::Diamond;
    case ItemType::BingoTool:
      return ItemType::Bingo;
    default:
      return type;
  }
}

// The spans view the constant group lists and own nothing. A new group has to be added here, and
// to the list in the overload below if it is to be combined with others.
std::span<const ItemType> GetPowerGather(ItemType group) {
  switch (group) {
    case ItemType::BasicPower:
      return BingoPCD::BasicPower;
    case ItemType::RarePower:
      return BingoPCD::RarePower;
    case ItemType::EpicPower:
      return BingoPCD::EpicPower;
    case ItemType::OtherPower:
      return BingoPCD::OtherPower;
    case ItemType::Power:
      return BingoPCD::AllPowers;
    default:
      return {};
  }
}

std::vector<ItemType> GetPowerGather(const std::vector<ItemType>& groups) {
  using enum ItemType;
  // Power already covers everything, so joining other groups to it would list their powers twice
  // and give those a double share.
  if (CollectionsHelper::Contains(groups, Power)) return {BingoPCD::AllPowers.begin(), BingoPCD::AllPowers.end()};
  std::vector<ItemType> powers;
  // The order comes from this list and not from `groups`, and a group named twice is still copied
  // once.
  for (const ItemType group : {BasicPower, RarePower, EpicPower, OtherPower}) {
    if (CollectionsHelper::Contains(groups, group))
      std::ranges::copy(GetPowerGather(group), std::back_inserter(powers));
  }
  return powers;
}

std::vector<ToolsItem> CreateGatherItems(ItemType group, int count) { return CreateGatherItems(count, {group}); }

std::vector<ToolsItem> CreateGatherItems(int count, const std::vector<ItemType>& groups) {
  std::vector<ItemType> powers = GetPowerGather(groups);
  RandomHelper::Confuse(powers);
  const int kinds = static_cast<int>(powers.size());
  std::vector<ToolsItem> items;
  // The first count % kinds entries take one extra: 7 over 3 kinds gives 3, 2 and 2. With 2 over 5
  // kinds the loop stops after two entries of 1, so no item has a count of zero. With no kinds the
  // loop body never runs, which also keeps the division from meeting a zero.
  for (int i = 0; i < std::min(kinds, count); ++i) items.push_back({powers[i], count / kinds + (i < count % kinds)});
  return items;
}

}  // namespace BingoPCF

namespace VQPCD {

bool HasIcon(const ToolsItem& item) {
  const ItemType type = item.ItemType();
  // A gift box is settled first, whatever its ItemType() answers.
  return std::holds_alternative<GiftBoxType>(item.Type) || (type != ItemType::None && type != ItemType::Cantuse);
}

int GetTipFlyType(ItemType type) {
  // The position of each enumerator is the number returned, so reordering them changes what the
  // overlay is told.
  enum FlyKind { kNothing, kCoin, kDiamond, kXp, kPower };
  if (type == ItemType::Coin) return kCoin;
  if (type == ItemType::Diamond) return kDiamond;
  if (type == ItemType::Xp) return kXp;
  return BingoPCF::IsPower(type) ? kPower : kNothing;
}

std::optional<::CropItemType> CropItemType(const ToolsItem& item) {
  const auto* crop = std::get_if<::CropItemType>(&item.Type);
  return crop ? std::optional(*crop) : std::nullopt;
}

}  // namespace VQPCD
