// The player's way from level to level, and the crediting of rewards. A level takes both experience and rounds played.
#pragma once

#include <string>

#include "data/tables/rows.h"
#include "defs/item_type.h"

namespace VQPCD {

/// The band that holds the level, or null. While the next level has none, as when the table cannot be read, the
/// functions below count experience but raise no level, and show no progress.
const PlayerLevelConfig* GetPlayerLevelConfig(int level);
/// The experience needed to leave `nowLevel`; more than any count when no band leads on.
int LevelUpNeedXp(int nowLevel);
/// From 0 to 1. Experience and rounds count for one half each.
float GetLevelUpProgress(int nowLevel, int xpCount, int playTimes);
float NowLevelUpProgress();
/// "120/500"; "120" when no band leads on.
std::string GetLevelProgressString();
/// True when the player gained a level, which is one at most. A broadcast is PlayerXpCountChange.
bool AddXp(int count, bool isBroadcaset);

int GetVipDailyBouns();

/// Credits coins, gems, gem points, a power or a group of powers. Other kinds, experience among them, are ignored. The
/// delay is in seconds; only coins and gems are ever broadcast.
void ChangeItemData(ItemType type, int count, float dealyBroadcaset, bool isBroadcaset);
/// Bingo counts go to no outside service: this has no effect.
inline void SubmitBingoCount(int /*count*/) {}

}  // namespace VQPCD
