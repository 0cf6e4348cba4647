#include "data/player/player_game_data.h"

#include "core/helpers/collections_helper.h"
#include "data/player/sample_data_key.h"
#include "defs/power_groups.h"

namespace {
constexpr int kFirstRunStock = 2;
}

TimeSpan PlayerGD::InstallTimeSpan() {
  const DateTime installed = Moment(&PlayerGD::InstallTime);
  return DateTime::Now() - installed;
}

std::int64_t PlayerGD::GetPowerCount() const {
  std::int64_t total = 0;
  for (const auto& stock : PowerData) total += stock.Count;
  return total;
}

std::shared_ptr<PlayerGD> PlayerGD::Create() {
  auto record = Init(SampleDataKey::playerGameDatakey);
  record->SetDefault();
  return record;
}

void PlayerGD::InnerSave(bool immediately) {
  Version = Reachable::Added(Reachable::kAmount, Version, 1);
  SaveUnder(SampleDataKey::playerGameDatakey, immediately);
}

void PlayerGD::OnRead() {
  std::vector<int> counts;
  for (const int count : UnLockCardCounts) {
    if (!CollectionsHelper::Contains(counts, count)) counts.push_back(count);
  }
  UnLockCardCounts = std::move(counts);
}

void PlayerGD::SetDefault() {
  if (IsInit) return;
  IsInit = true;
  PowerData.clear();
  for (const ItemType power : BingoPCD::AllPowers) PowerData.push_back({power, kFirstRunStock});
  InnerSave(false);
}
