/*
 * Counts daubs on a card and scores its special bingo at the goal. WinOnCollected decides whether
 * the daub counts, WinOnCount updates the counter, and Win adds the bingo.
 */
#include "bingo/rooms/rules/collect_rule.h"

#include "bingo/engine/cards/room_data.h"

namespace rooms {

bool Win(NodeSelectResult& daub) {
  // A bingo may be on the card already or just on this daub, so both places are checked.
  if (daub.Panel->GetBingoCount(BingoType::SpecilBingo) > 0 || !daub.SpecilBingos().empty()) return false;
  daub.BingoInfos.push_back({BingoType::SpecilBingo});
  return true;
}

void WinOnCount(NodeSelectResult& daub, bool counts, int goal) {
  if (VQPCD::UpdateCollectData(*daub.Panel, [=](int count) { return counts ? count + 1 : count; }) >= goal) Win(daub);
}

void WinOnCollected(NodeSelectResult& daub, int goal) { WinOnCount(daub, IsSpecial(*daub.Node), goal); }

}  // namespace rooms
