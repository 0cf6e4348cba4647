// The player's farm: numbered lands, each growing a crop level by level from what rounds collect.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "data/player/player_data_base.h"
#include "defs/item_type.h"

class RoundTally;

enum class LandState { Locked, CanUse, Planted };

struct FarmLandInfo {
  int LandId = 0;
  int CropLevel = 0;  ///< The level reached.
  int CropIcon = 0;
  LandState State = LandState::Locked;
  int CollectLevel = 1;          ///< The level being collected for.
  int CollectCount = 0;          ///< Crops collected towards it.
  std::int64_t RewardCount = 0;  ///< Waiting to be harvested.

  void VisitFields(auto&& visit) {
    visit("LandId", LandId);
    visit("CropLevel", CropLevel);
    visit("CropIcon", CropIcon);
    visit("State", State);
    visit("CollectLevel", CollectLevel);
    visit("CollectCount", CollectCount);
    visit("RewardCount", RewardCount);
  }
};

class BGCD final : public PlayerDataBase<BGCD> {
 public:
  static constexpr std::string_view Key = "bingo_game_common_data";

  /// Makes, and saves, a land that is not there yet. Only the first starts unlocked.
  FarmLandInfo& GetLandInfo(int landId);
  /// The crop that rounds collect now; nothing when every land is done.
  std::optional<CropItemType> GetNowCollectItem() const;
  /// Adds a round's crops to their land, and ripens every planted land that has no reward waiting.
  void CollectRound(const RoundTally& tally);

  std::map<int, FarmLandInfo> LandInfos;

  void VisitFields(auto&& visit) { visit("LandInfos", LandInfos); }

 private:
  friend PlayerDataBase;

  static std::shared_ptr<BGCD> Create();
  void InnerSave(bool immediately) override { SaveUnder(Key, immediately); }
};

namespace VQPCD {
// The two halves of a crop's "cost|reward" text; 0 for one that is missing or no number.
std::int64_t GetCropPlantCost(std::string_view info);
std::int64_t GetCropReward(std::string_view info);
}  // namespace VQPCD
