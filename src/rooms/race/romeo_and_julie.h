// RomeoAndJulie: each hidden token takes one of two lovers a step towards the other; when they meet, the card wins.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A token's room kind is its lover: 0 or 1.
inline constexpr int kLovers = 2;
inline constexpr int kTokensPerLover = 5;

int TokensFound(const BingoPanel& card, int lover);

RoomHooks RomeoAndJulie();

}  // namespace rooms
