// PoseidonsDolphins: two full columns win the card. Four cells hide a whale, whose bubble daubs the cell above it
// (ChainedDaubs).
#pragma once

#include "rooms/rules/chain_rule.h"
#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of a whale's cell.
inline constexpr int kWhale = 1;
/// The card's counter holds the columns filled.
inline constexpr int kDolphinColumns = 2;

/// The bottom cell of the column that this daub filled, or null.
BingoNode* FootOfFilledColumn(const NodeSelectResult& daub);

RoomHooks PoseidonsDolphins();

}  // namespace rooms
