// MysteriousGift: three cells of the top row hide a gift, which sinks as far as the cells below it are daubed. Two
// gifts at the bottom win the card and a prize.
#pragma once

#include <vector>

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of a cell that hides a gift.
inline constexpr int kGiftCell = 1;
inline constexpr int kGiftsToLand = 2;

struct SinkingGift {
  int column;
  int row;
};

/// The gifts found, in that order, where they are now.
std::vector<SinkingGift> GiftsOf(const BingoPanel& card);
/// Two items, already in the round's tally. Empty until the gifts have won the card.
std::vector<ToolsItem> GiftPrizeOf(const BingoPanel& card);

RoomHooks MysteriousGift();

}  // namespace rooms
