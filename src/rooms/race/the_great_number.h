// TheGreatNumber: on a card of four rows with no free centre, every daub brings on a circus act. A full bill wins.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The card's counter holds the acts brought on.
inline constexpr int kGreatNumberActs = 9;
inline constexpr int kGreatNumberRows = 4;

RoomHooks TheGreatNumber();

}  // namespace rooms
