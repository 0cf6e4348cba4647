/*
 * Counts a card's calls to time the mole's jumps, and sets the room up as a collecting one with a
 * single kind to find.
 */
#include "rooms/survival/enhanced_wood.h"

#include "rooms/rules/chain_rule.h"
#include "rooms/rules/seeding.h"

namespace rooms {

BingoNode* CountCallForMole(BingoPanel& card) {
  if (!BingoPanel::CanOpration(card)) return nullptr;
  // Calls that come while the card is out of play are not counted. The others bring a jump at the
  // 5th, 10th, 15th and so on.
  const int calls = ++card.EditA<int>();
  return calls % kCallsPerMoleJump == 0 ? card.FindCanUseNoCenterNode({IsPlain}) : nullptr;
}

bool BringsUpMole(const NodeSelectResult& daub) {
  return IsChained(daub) || daub.SelectType == DaubKind::Nst_StartFree;
}

RoomHooks EnhancedWood2() { return CollectingRoom<1>(); }

}  // namespace rooms
