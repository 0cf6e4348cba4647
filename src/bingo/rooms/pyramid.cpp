/*
 * Bundles three hooks for one room: two that set up a card's collecting and one that checks a daub
 * for a win. All three pass kPyramidBlocks, so the number a card is set up with is also the goal
 * that wins it.
 */
#include "bingo/rooms/pyramid.h"

#include "bingo/engine/cards/classic_bingo_panel.h"
#include "bingo/rooms/rules/collect_rule.h"

namespace rooms {
namespace {

void Pyramid_HasBingo(ClassicBingoPanel& card) { card.CreateCollectHasBingo(kPyramidBlocks, /*typeIsSame=*/false, 1); }
void Pyramid_NoBingo(ClassicBingoPanel& card) { card.CreateCollectNoBingo(kPyramidBlocks, /*typeIsSame=*/false, 1); }
void Pyramid_CheckBingo(NodeSelectResult& daub) { WinOnCollected(daub, kPyramidBlocks); }

}  // namespace

RoomHooks Pyramid() {
  return {.hasBingo = Pyramid_HasBingo, .noBingo = Pyramid_NoBingo, .checkBingo = Pyramid_CheckBingo};
}

}  // namespace rooms
