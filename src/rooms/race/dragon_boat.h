// DragonBoat: every daub is a stroke of the paddles, and enough of them win the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The free centre is the first. The card's counter holds the strokes made.
inline constexpr int kDragonBoatStrokes = 13;

RoomHooks DragonBoat();

}  // namespace rooms
