/*
 * Daubs the further cell through the engine at once and nests the result under the daub that
 * caused it.
 */
#include "rooms/rules/chain_rule.h"

#include "round_engine/round/bingo_engine.h"

namespace rooms {

void Chain(NodeSelectResult& daub, BingoNode& cell) {
  if (cell.IsSelect()) return;
  BingoPanel& card = cell.Panel();
  daub.SelectResultChilds.push_back(card.Engine().DoSelectNode(card, cell, DaubKind::Nst_CommonSpecil));
}

}  // namespace rooms
