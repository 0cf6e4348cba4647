// BubblePop: every cell lies under a bubble. A daub pops its own and hits the four beside it; a bubble that pops from
// hits daubs its cell (ChainedDaubs), which hits nothing further. Popping them all wins the card, whose counter holds
// the hits taken so far.
#pragma once

#include "rooms/rules/chain_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// What a bubble can take.
inline constexpr int kBubbleHits = 2;

/// 0 once the bubble has popped.
int HitsLeft(const BingoNode& cell);
/// The neighbours that lost a hit to this daub.
BingoNodes BubblesHitBy(const NodeSelectResult& daub);

RoomHooks BubblePop();

}  // namespace rooms
