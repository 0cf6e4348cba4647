// VampireCastle: each daub of a plain cell downs a bat, and the hidden crucifix downs them all, which wins the card.
// But every call that misses the card lets a bat carry off a cell, and a card with no cell left has fallen.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// The room kind of the card's only special cell.
inline constexpr int kCrucifix = 1;
/// The card's counter holds the bats downed, and ProgressOf(daub).gained is how many a daub downed.
inline constexpr int kVampireBats = 9;

struct BatRaid {
  /// The cell carried off, which now counts as daubed but earns nothing. Null when the bats stayed home.
  BingoNode* taken = nullptr;
  /// It was the last one: the card has stopped, and its view has to send BingoFail.
  bool castleFell = false;
};

/// The bats' turn. The view plays it for each called number, before any daub of that number.
BatRaid LetBatsRaid(BingoPanel& card, int number);
/// Whether this daub used up the last cell without winning. The same holds then as for BatRaid::castleFell.
bool CastleFellBy(const NodeSelectResult& daub);

RoomHooks VampireCastle();

}  // namespace rooms
