// EnhancedWood2: a mole pops up here and there, daubing cells as it goes. Finding the hammer, the card's only special
// cell, wins the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kCallsPerMoleJump = 5;

/// The view calls this once for each called number. At every kCallsPerMoleJump it answers the cell that the mole jumps
/// to, for the view to have daubed as Nst_CommonSpecil; otherwise, or when no cell is free, null.
BingoNode* CountCallForMole(BingoPanel& card);
/// Whether the mole comes up on this daub's cell: after a jump, or on the free centre.
bool BringsUpMole(const NodeSelectResult& daub);

RoomHooks EnhancedWood2();

}  // namespace rooms
