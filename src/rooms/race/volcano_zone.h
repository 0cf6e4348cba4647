// VolcanoZone: a streak of numbers, called one after the other and all daubed on the card, sets off the volcano.
#pragma once

#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kVolcanoStreak = 5;

/// The streak after this daub. A late daub that closes a gap can take it past kVolcanoStreak.
int StreakOf(const NodeSelectResult& daub);
/// Whether a call drains the card's gauges.
bool BreaksStreak(const BingoPanel& card, int number);

RoomHooks VolcanoZone();

}  // namespace rooms
