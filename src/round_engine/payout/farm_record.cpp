/*
 * Moves the crops and rewards of a finished round into the player's lands. One land at a time is
 * collected for, the first by id whose crop level is still below its collect level. After the
 * crops are added, planted lands with no reward waiting get one, read from the land's design row.
 * Crop texts hold cost and reward in one string, which the functions at the end take apart.
 */
#include "round_engine/payout/farm_record.h"

#include <algorithm>

#include "core/helpers/saturated.h"
#include "core/helpers/string_helper.h"
#include "data/tables/table_data_manager.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/round_tally.h"

namespace {

constexpr int kFirstLand = 1;
constexpr int kTopCollectLevel = 8;
constexpr char kCropTextSeparator = '|';

std::int64_t RewardOf(const FarmLandInfo& land) {
  const auto* row = TableDataMannager::I().FindRow<IdleFarmLand>(
      VQPCD::BingoConfigs, [&land](const IdleFarmLand& other) { return other.LandId == land.LandId; });
  // Crop levels count from 1 and the list from 0, so level 3 reads Crops[2]. Level 0, a level past
  // the list or a land without a row pays 0.
  const bool hasCrop = row && land.CropLevel >= 1 && land.CropLevel <= std::ssize(row->Crops);
  return hasCrop ? VQPCD::GetCropReward(row->Crops[land.CropLevel - 1]) : 0;
}

std::int64_t LeadingNumber(std::string_view info) {
  return StringHelper::ToLong(info.substr(0, info.find(kCropTextSeparator)), 0);
}

}  // namespace

std::shared_ptr<BGCD> BGCD::Create() {
  const auto farm = Init(Key);
  // A land whose crop has reached level 8 then has no higher level to collect for, so
  // GetNowCollectItem passes over it.
  for (auto& [id, land] : farm->LandInfos) land.CollectLevel = std::min(land.CollectLevel, kTopCollectLevel);
  return farm;
}

FarmLandInfo& BGCD::GetLandInfo(int landId) {
  const LandState state = landId == kFirstLand ? LandState::CanUse : LandState::Locked;
  // try_emplace leaves an existing land untouched, so the starting state matters only for a new
  // one. References into a map stay valid when other lands are added.
  const auto [entry, isNew] = LandInfos.try_emplace(landId, FarmLandInfo{.LandId = landId, .State = state});
  if (isNew) Save();
  return entry->second;
}

std::optional<CropItemType> BGCD::GetNowCollectItem() const {
  // An empty farm names the first land without making it; CollectRound creates it once crops have
  // really been collected.
  if (LandInfos.empty()) return CropItemType{.Id = kFirstLand, .Level = 1};
  for (const auto& [id, land] : LandInfos) {
    if (land.CropLevel < land.CollectLevel) return CropItemType{.Id = land.LandId, .Level = land.CollectLevel};
  }
  return std::nullopt;
}

void BGCD::CollectRound(const RoundTally& tally) {
  if (const auto crop = GetNowCollectItem(); crop && tally.GetNRR(*crop) > 0) {
    int& collected = GetLandInfo(crop->Id).CollectCount;
    collected = Saturated::Sum(collected, tally.GetNRR(*crop));
  }
  for (auto& [id, land] : LandInfos) {
    // A reward still waiting is left as it is, so unharvested rounds do not pile up.
    if (land.State == LandState::Planted && land.RewardCount <= 0) land.RewardCount = RewardOf(land);
  }
}

std::int64_t VQPCD::GetCropPlantCost(std::string_view info) { return LeadingNumber(info); }

std::int64_t VQPCD::GetCropReward(std::string_view info) {
  const std::size_t separator = info.find(kCropTextSeparator);
  // "50|120" has cost 50 and reward 120. Without a separator the whole text is still read as the
  // cost, while the reward is 0.
  return separator == std::string_view::npos ? 0 : LeadingNumber(info.substr(separator + 1));
}
