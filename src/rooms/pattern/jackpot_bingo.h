// JackpotBingo: plain bingo with a side prize, for a card that has daubed its jackpot numbers and holds four bingos.
#pragma once

#include <cstdint>
#include <vector>

#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kJackpotNumbers = 5;
inline constexpr int kJackpotBingos = 4;
/// The prize in gems is this many times the bet.
inline constexpr int kJackpotPerBet = 100;

std::vector<int> JackpotNumbersOf(const BingoPanel& card);
bool HasWonJackpot(const BingoPanel& card);

/// The figure that a level shows as its pool. It is saved with the account, only ever grows, and is never paid.
std::int64_t JackpotPool(int level);
/// Adds the bet to the pool of the level being played. The view does so for each daub outside the rules demo.
void GrowJackpotPool();

RoomHooks JackpotBingo();

}  // namespace rooms
