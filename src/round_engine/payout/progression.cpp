/*
 * Tracks how near the player is to the next level and credits rewards to the player's data.
 * Everything about levelling reads the band of the level after the current one, since that band
 * holds the experience and rounds needed to get there. Adding experience goes through PDM, which
 * is handed both requirements as functions of the level. Crediting sorts an item by kind and
 * passes it to the matching PDM call, except for gem points, which are written directly.
 */
#include "round_engine/payout/progression.h"

#include <algorithm>
#include <limits>

#include "core/helpers/math_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/tables/table_data_manager.h"
#include "framework/messages/message_bus.h"
#include "round_engine/config/item_kinds.h"

namespace VQPCD {
namespace {

constexpr char kPlayerLevelTable[] = "PlayerLevelConfigs";

/// While the table cannot be read, no band leads on: experience and rounds are still counted, and the level waits.
const PlayerLevelConfig* NextLevelOf(int nowLevel) { return GetPlayerLevelConfig(nowLevel + 1); }

}  // namespace

const PlayerLevelConfig* GetPlayerLevelConfig(int level) {
  return TableDataMannager::I().FindRow<PlayerLevelConfig>(kPlayerLevelTable, [=](const PlayerLevelConfig& band) {
    // Both ends belong to the band: one from 5 to 9 covers level 5 as well as level 9.
    return band.LevelMin <= level && level <= band.LevelMax;
  });
}

int LevelUpNeedXp(int nowLevel) {
  const PlayerLevelConfig* next = NextLevelOf(nowLevel);
  return next ? next->NeedXp : std::numeric_limits<int>::max();
}

float GetLevelUpProgress(int nowLevel, int xpCount, int playTimes) {
  const PlayerLevelConfig* next = NextLevelOf(nowLevel);
  if (!next) return 0;
  // The casts keep the fractions that integer division would drop. With equal weights, 250 of 500
  // experience and 1 of 4 rounds give 0.25 + 0.125 = 0.375.
  const std::array shares{static_cast<double>(xpCount) / next->NeedXp,
                          static_cast<double>(playTimes) / next->NeedRounder};
  return static_cast<float>(std::clamp(MathHelper::DynamicProgress(shares, std::array{1.0, 1.0}), 0.0, 1.0));
}

float NowLevelUpProgress() {
  const PlayerGD& player = PlayerGD::r();
  return GetLevelUpProgress(player.PlayerLevel, player.NowXpCount, player.LevelUpPalyTimes);
}

std::string GetLevelProgressString() {
  const PlayerGD& player = PlayerGD::r();
  const PlayerLevelConfig* next = NextLevelOf(player.PlayerLevel);
  return std::to_string(player.NowXpCount) + (next ? '/' + std::to_string(next->NeedXp) : "");
}

bool AddXp(int count, bool isBroadcaset) {
  // Has to be read before the experience is added, or the message would carry the new progress
  // twice.
  const float before = NowLevelUpProgress();
  const auto hasPlayedEnough = [](int level) {
    const PlayerLevelConfig* next = NextLevelOf(level);
    // Without a next band this is false, so rounds alone cannot raise a level that leads nowhere.
    return next && PlayerGD::r().LevelUpPalyTimes >= next->NeedRounder;
  };
  const bool isLevelUp = PDM::AddLevelXp(LevelUpNeedXp, count, hasPlayedEnough, isBroadcaset);
  // Rounds count afresh for each level. The reset comes before the message, so that the progress
  // sent is that of the new level and not one swollen by the old rounds.
  if (isLevelUp) PlayerGD::w().LevelUpPalyTimes = 0;
  if (isBroadcaset) {
    MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange, ProgressChange{before, NowLevelUpProgress()});
  }
  return isLevelUp;
}

int GetVipDailyBouns() {
  const GameVipConfig* grade = PDM::GetVipConfig(PlayerGD::r().VipLevel);
  return grade ? grade->DailyBounsMore : 0;
}

void ChangeItemData(ItemType type, int count, float dealyBroadcaset, bool isBroadcaset) {
  if (type == ItemType::GemPoint) {
    PlayerGD::w().GemPointCount = Reachable::Added(Reachable::kAmount, PlayerGD::r().GemPointCount, count);
  } else if (type == ItemType::Diamond) {
    PDM::ChangeDiamon(count, dealyBroadcaset, isBroadcaset);
  } else if (type == ItemType::Coin) {
    PDM::ChangeCoin(count, dealyBroadcaset, isBroadcaset);
  } else if (BingoPCF::IsGatherPower(type)) {
    PDM::ChangePower(BingoPCF::CreateGatherItems(type, count), /*isBroadcaset=*/false);
  } else if (BingoPCF::IsPower(type)) {
    PDM::ChangePower(ToolsItem{type, count}, /*isBroadcaset=*/false);
  }
}

}  // namespace VQPCD
