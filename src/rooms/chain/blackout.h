// Blackout: the whole card has to be daubed. Each column has one candy, in plain sight, whose daub daubs the rest of
// the column (ChainedDaubs, from the top).
#pragma once

#include "rooms/rules/chain_rule.h"
#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of a candy's cell.
inline constexpr int kBlackoutCandy = 1;

/// The whole column, from the top, when this daub hit a candy; otherwise empty.
BingoNodes ColumnSweptBy(const NodeSelectResult& daub);

RoomHooks Blackout();

}  // namespace rooms
