// FireArocket: a pilot hides in the top row. Once found, the pilot walks downward over daubed cells (WalkOf), and wins
// the card on reaching the rocket.
#pragma once

#include "rooms/rules/path_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of the cell where the pilot starts, the card's only special one.
inline constexpr int kPilotStart = 1;

/// The middle of the bottom row.
BingoNode& RocketCell(const BingoPanel& card);

RoomHooks FireArocket();

}  // namespace rooms
