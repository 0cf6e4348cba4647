/*
 * Counts gains on the card, records each daub's share in its result, and scores the bingo at the
 * goal.
 */
#include "rooms/rules/collect_rule.h"

#include <algorithm>

namespace rooms {

bool AreAllDaubed(const BingoNodes& cells) { return std::ranges::all_of(cells, &BingoNode::IsSelect); }

bool IsMissedBy(const BingoPanel& card, int number) {
  const BingoNode* cell = card.NumberToNode(number);
  return BingoPanel::CanOpration(card) && (!cell || cell->IsSelect());
}

bool Win(NodeSelectResult& daub) {
  // Looks at the card's tally and at this daub's own list, so a second call within one daub adds
  // nothing.
  if (daub.Panel->GetBingoCount(BingoType::SpecilBingo) > 0 || !daub.SpecilBingos().empty()) return false;
  daub.BingoInfos.push_back({BingoType::SpecilBingo});
  return true;
}

Progress ProgressOf(const NodeSelectResult& daub) { return daub.GetC<Progress>(); }

void WinOnCount(NodeSelectResult& daub, int gain, int goal) {
  int& count = daub.Panel->PanelCollectData;
  // At 4 of 5, a gain of 3 counts as 1; at the goal it counts as 0.
  const int gained = std::min(gain, goal - count);
  count += gained;
  daub.SetC(Progress{gained, count});
  if (count == goal) Win(daub);
}

void WinOnCollected(NodeSelectResult& daub, int goal) { WinOnCount(daub, IsSpecial(*daub.Node) ? 1 : 0, goal); }

}  // namespace rooms
