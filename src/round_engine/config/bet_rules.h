// What a higher bet per card buys.
#pragma once

#include <array>

#include "defs/item_type.h"

namespace VQPCD {

/// 1 to 4; 0 for a bet that is not on offer.
int GetBoxLevel(int perCardBet);
/// The gift box dealt at that level.
GiftBoxType GetBoxType(int perCardBet);
/// The experience that a daub earns.
int MarkNumberXpCount(int perCardBet);
/// The puzzle pieces dealt in a round, however many cards it has.
int GetPuzzleCount(int perCardBet, int cardCount);
int GetCropCollectCount(int perCardBet);

/// The gem point steps of each bet.
inline constexpr std::array<std::array<int, 5>, 6> BetCountToGemPoint{{
    {0, 0, 0, 0, 0},
    {100, 300, 500, 1000, 1500},
    {150, 600, 900, 1500, 2000},
    {200, 1000, 1500, 2000, 2500},
    {300, 1800, 2500, 3000, 3500},
    {500, 3500, 4500, 5000, 10000},
}};

}  // namespace VQPCD
