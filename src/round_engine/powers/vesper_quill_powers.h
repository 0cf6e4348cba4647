// The charger of this game's rounds. It takes five daubs to fill, and it offers a power of every rarity that the player
// owns before it repeats one.
#pragma once

#include <set>

#include "round_engine/powers/bingo_powers.h"

class VesperQuillPowers final : public BingoPowers {
 public:
  enum class PowerGroup { None, Base, Rare, Epic };

  VesperQuillPowers();

  static PowerGroup GetPowerGroup(ItemType type);

  void InitNowUsePower() override;
  bool UsePower(const std::optional<ToolsItem>& item = {}) override;

 private:
  std::set<ItemType> aleryUseTypes_;
  std::set<PowerGroup> aleryUseGroup_;
};
