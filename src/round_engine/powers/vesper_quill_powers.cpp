/*
 * Remembers the kinds and rarities fired during its own lifetime and narrows the next pick by
 * them; UsePower fills both sets and InitNowUsePower reads them.
 */
#include "round_engine/powers/vesper_quill_powers.h"

#include "core/helpers/collections_helper.h"
#include "defs/power_groups.h"

namespace {

constexpr int kDaubsToCharge = 5;

std::vector<ToolsItem> Without(std::vector<ToolsItem> powers, const auto& isUsed) {
  std::erase_if(powers, [&](const ToolsItem& power) { return isUsed(power.ItemType()); });
  return powers;
}

}  // namespace

// The base is built without a pick, since the override reads sets that exist only now.
VesperQuillPowers::VesperQuillPowers() : BingoPowers(kDaubsToCharge) { InitNowUsePower(); }

VesperQuillPowers::PowerGroup VesperQuillPowers::GetPowerGroup(ItemType type) {
  if (CollectionsHelper::Contains(BingoPCD::BasicPower, type)) return PowerGroup::Base;
  if (CollectionsHelper::Contains(BingoPCD::RarePower, type)) return PowerGroup::Rare;
  if (CollectionsHelper::Contains(BingoPCD::EpicPower, type)) return PowerGroup::Epic;
  return PowerGroup::None;
}

void VesperQuillPowers::InitNowUsePower() {
  const std::vector<ToolsItem> owned = GetCanUsePowers();
  auto fresh = Without(owned, [this](ItemType type) { return aleryUseGroup_.contains(GetPowerGroup(type)); });
  // When a basic and a rare power were fired and no epic is owned, the first filter leaves
  // nothing; this one excludes only the exact kinds fired. If that leaves nothing either, anything
  // owned may come.
  if (fresh.empty()) fresh = Without(owned, [this](ItemType type) { return aleryUseTypes_.contains(type); });
  ChargeOneOf(fresh.empty() ? owned : fresh);
}

bool VesperQuillPowers::UsePower(const std::optional<ToolsItem>& item) {
  if (!BingoPowers::UsePower(item)) return false;
  const ItemType type = item.value_or(NowUseType()).ItemType();
  aleryUseTypes_.insert(type);
  aleryUseGroup_.insert(GetPowerGroup(type));
  return true;
}
