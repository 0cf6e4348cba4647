// TheFrogPrince: a frog hides in the bottom row. Once found, it hops upward over daubed cells (WalkOf), and wins the
// card on reaching the top row.
#pragma once

#include "rooms/rules/path_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of the cell where the frog starts, the card's only special one.
inline constexpr int kFrogStart = 1;

RoomHooks TheFrogPrince();

}  // namespace rooms
