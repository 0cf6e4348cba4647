// TinMan: five cells hide the pieces of a robot; daubing them all wins the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A piece's cell has the room kind 1 to this. The card's counter holds the pieces found.
inline constexpr int kTinManPieces = 5;

RoomHooks TinMan();

}  // namespace rooms
