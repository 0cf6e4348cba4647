/*
 * Applies gains and losses to the player's record and answers them as pairs of old and new values.
 * Coins and diamonds share ChangeWealth, while power stocks go through ApplyToStock item by item
 * and then once through CommitStocks, which takes the new total and broadcasts it. Level and VIP
 * progress are both worked out by Share. ChangeAccount and Save depend on the order of their
 * steps, as records, pending saves and cached level maps all belong to the account that is open.
 */
#include "data/player/pdm.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/helpers/saturated.h"
#include "data/player/level_data.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/player/tutorial_data.h"
#include "data/store/row_store.h"
#include "data/tables/rows.h"
#include "data/tables/table_data_manager.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/stored_settings.h"

namespace PDM {
namespace {

CountChange ChangeWealth(std::int64_t PlayerGD::*wealth, ProjectMessage message, std::int64_t count, float delay,
                         bool isBroadcast) {
  const std::int64_t old = PlayerGD::r().*wealth;
  // Wealth stops where its rule does, so that what play gives is never put right when the save is read.
  const std::int64_t changed = std::min(Saturated::Sum(old, count), Reachable::kAmount.most);
  // Nothing is taken in part: with 100 held, -150 is refused and leaves 100, while -100 leaves 0.
  if (count == 0 || changed < 0) return CT::N(old, old);
  PlayerGD::w().*wealth = changed;

  // Keeps `old` from this change but reads the new amount when it runs. With 100 coins, a delayed
  // +10 followed by a delayed +5 is announced as 100 to 115.
  const auto broadcast = [=] { MessageManger::SendMessage(message, CT::N(old, PlayerGD::r().*wealth)); };
  if (isBroadcast && delay > 0) {
    // One pending broadcast for each kind, which reports the amount current when it runs.
    SchudleManger::I().CallOnce(fmt::format("PDM.DelayedWealth{}", static_cast<int>(message)), broadcast, delay);
  } else if (isBroadcast) {
    broadcast();
  }
  return CT::N(old, changed);
}

/// False when the stock does not cover a withdrawal.
bool ApplyToStock(const ToolsItem& item) {
  auto& stocks = PlayerGD::r().PowerData;
  const auto stock = std::ranges::find(stocks, item.ItemType(), &ToolsItemOf<ItemType>::Type);
  const int changed =
      std::min<int>(Saturated::Sum(stock == stocks.end() ? 0 : stock->Count, item.Count), Reachable::kCount.most);
  // A type without an entry counts as 0, so a withdrawal from it is refused, as is -5 from a stock
  // of 3.
  if (item.Count < 0 && changed < 0) return false;
  if (stock == stocks.end()) {
    stocks.push_back({item.ItemType(), changed});
  } else {
    // A stock that falls to 0 keeps its entry in the list.
    stock->Count = changed;
  }
  return true;
}

CountChange CommitStocks(std::int64_t oldTotal, bool isBroadcast) {
  // `oldTotal` has to be read before the items are applied, as the new total is counted here from
  // the changed stocks.
  const CountChange change = CT::N(oldTotal, PlayerGD::w().GetPowerCount());
  if (isBroadcast) MessageManger::SendMessage(ProjectMessage::PowerDataChange, change);
  return change;
}

/// At the top grade nothing more is needed than what is held.
int NextVipNeed() {
  const GameVipConfig* next = GetVipConfig(PlayerGD::r().VipLevel + 1);
  return next ? next->NeedPoint : PlayerGD::r().NowVipPoint;
}

// The casts avoid whole-number division: 50 of 200 gives 0.25. A need of 0 or less counts as met,
// and the result may exceed 1.
float Share(int held, int needed) { return needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1; }

}  // namespace

CountChange ChangeCoin(std::int64_t count, float dealyBroadcaset, bool isBroadcaset) {
  return ChangeWealth(&PlayerGD::CoinCount, ProjectMessage::CoinCountChange, count, dealyBroadcaset, isBroadcaset);
}

CountChange ChangeDiamon(std::int64_t count, float dealyBroadcaset, bool isBroadcaset) {
  return ChangeWealth(&PlayerGD::DiamonCount, ProjectMessage::DiamonCountChange, count, dealyBroadcaset, isBroadcaset);
}

CountChange ChangePower(const ToolsItem& item, bool isBroadcaset) {
  const std::int64_t old = PlayerGD::r().GetPowerCount();
  if (item.Count == 0 || !ApplyToStock(item)) return CT::N(old, old);
  return CommitStocks(old, isBroadcaset);
}

CountChange ChangePower(std::span<const ToolsItem> items, bool isBroadcaset) {
  const std::int64_t old = PlayerGD::r().GetPowerCount();
  if (items.empty()) return CT::N(old, old);
  // Order matters: from an empty stock, +3 then -2 leaves 1, but -2 then +3 leaves 3, as the
  // withdrawal is refused. The broadcast follows even if nothing was applied.
  for (const ToolsItem& item : items) ApplyToStock(item);
  return CommitStocks(old, isBroadcaset);
}

int GetPowerCount(ItemType type) {
  const auto& stocks = PlayerGD::r().PowerData;
  const auto stock = std::ranges::find(stocks, type, &ToolsItemOf<ItemType>::Type);
  return stock == stocks.end() ? 0 : stock->Count;
}

bool AddLevelXp(const NeedXp& levelUpNeedXp, int xp, const std::function<bool(int level)>& other, bool isBroadcaset) {
  const int oldLevel = PlayerGD::r().PlayerLevel;
  const int need = levelUpNeedXp(oldLevel);
  PlayerGD& player = PlayerGD::w();
  player.NowXpCount = Reachable::Added(Reachable::kCount, player.NowXpCount, xp);
  // `other` is asked only once the experience suffices. If it refuses, the experience stays, so
  // the next call can try again. With 80 held and 100 needed, 50 more raises the level and drops
  // the surplus 30.
  if (player.NowXpCount < need || (other && !other(oldLevel))) return false;

  ++PlayerGD::w().PlayerLevel;
  PlayerGD::w().NowXpCount = 0;
  if (isBroadcaset) MessageManger::SendMessage(ProjectMessage::PlayerLevelUp, CT::N(oldLevel, player.PlayerLevel));
  return true;
}

float NowLevelUpProgress(int level, int xpCount, const NeedXp& levelUpNeedXp,
                         const std::function<float(float)>& other) {
  // Clamped before `other` sees it; what `other` returns is passed on as it is.
  const float progress = std::clamp(Share(xpCount, levelUpNeedXp(level)), 0.f, 1.f);
  return other ? other(progress) : progress;
}

float NowLevelUpProgress(const NeedXp& levelUpNeedXp, const std::function<float(float)>& other) {
  return NowLevelUpProgress(PlayerGD::r().PlayerLevel, PlayerGD::r().NowXpCount, levelUpNeedXp, other);
}

void AddVipPoint(int, bool) {}

// NextVipNeed takes a null answer to mean that there is no higher grade.
const GameVipConfig* GetVipConfig(int level) {
  return TableDataMannager::I().FindRow<GameVipConfig>(
      GameVipConfig::kSheet, [level](const GameVipConfig& grade) { return grade.Level == level; });
}

float GetVipProgress() { return Share(PlayerGD::r().NowVipPoint, NextVipNeed()); }

std::string GetVipProgressString() { return fmt::format("{}/{}", PlayerGD::r().NowVipPoint, NextVipNeed()); }

void ChangeAccount(std::string_view id) {
  // First, as a pending save may load a record to write into.
  PendingSaves::Flush();
  PlayerData::Clearn(true);
  PlayerGD::Clearn(true);
  PlayerGOD::Clearn(true);
  StoredSettings::Flush();
  GameDataBaseManger::SaveAll(true);
  AccountDataManager::Close();
  // Level maps are cached by key alone, without the account, so one left here would be handed out
  // as the next account's.
  detail::ForgetLevelData();
  AccountDataManager::Init(id);
  CFWCDatas::ServeTutorial();
}

void Save() {
  // Requested rather than immediate, so that all three share the one write.
  PlayerData::Save();
  PlayerGD::Save();
  PlayerGOD::Save();
  // Comes after the three requests above, so that this write includes them.
  AccountDataManager::SaveData(true);
  StoredSettings::Flush();
}

void ClearnData() { AccountDataManager::Clearn(); }

}  // namespace PDM
