// The player-data manager: every change of wealth, power stocks and level goes through it, so that all follow the same
// rules and are announced on the message bus. Its per-level maps are in level_data.h, its daily run in daily_collect.h.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "defs/project_message.h"
#include "defs/tools_item.h"

struct GameVipConfig;

namespace PDM {

inline constexpr float kNoDelay = -1;

// A change of 0, or one that would leave less than nothing, is refused: old and new are then the same. A delayed
// broadcast asked for while one of the same kind is pending is dropped; the pending one then reports the later amount.
CountChange ChangeCoin(std::int64_t count, float dealyBroadcaset = kNoDelay, bool isBroadcaset = true);
CountChange ChangeDiamon(std::int64_t count, float dealyBroadcaset = kNoDelay, bool isBroadcaset = true);

/// Answers the old and the new total of all stocks.
CountChange ChangePower(const ToolsItem& item, bool isBroadcaset = true);
/// Skips the items that are refused, and saves and broadcasts once.
CountChange ChangePower(std::span<const ToolsItem> items, bool isBroadcaset = true);
int GetPowerCount(ItemType type);

/// The experience needed to leave a level.
using NeedXp = std::function<int(int level)>;

/// Raises the level by one at most, and only when `other` (if given) allows it. Surplus experience is dropped.
bool AddLevelXp(const NeedXp& levelUpNeedXp, int xp, const std::function<bool(int level)>& other = {},
                bool isBroadcaset = true);
/// From 0 to 1, then reshaped by `other` if that is given.
float NowLevelUpProgress(int level, int xpCount, const NeedXp& levelUpNeedXp,
                         const std::function<float(float)>& other = {});
float NowLevelUpProgress(const NeedXp& levelUpNeedXp, const std::function<float(float)>& other = {});

/// VIP points are not awarded: this changes nothing.
void AddVipPoint(int count, bool isBroadcast = true);
const GameVipConfig* GetVipConfig(int level);
/// Towards the next grade; full at the top one.
float GetVipProgress();
/// "points/needed".
std::string GetVipProgressString();

/// Writes and closes the open account, then opens that of `id`.
void ChangeAccount(std::string_view id);
/// Puts everything on the disk now, the pending saves included. For leaving the game and for losing the focus.
void Save();
/// Deletes every account's files. The store stays closed.
void ClearnData();

}  // namespace PDM
