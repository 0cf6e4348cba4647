// Pyramid: six cells hide the blocks of a pyramid; daubing them all wins the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A block's cell has the room kind 1 to this, in building order. The card's counter holds the blocks found.
inline constexpr int kPyramidBlocks = 6;

RoomHooks Pyramid();

}  // namespace rooms
