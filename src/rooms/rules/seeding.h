// What the rooms' seeders are made of: picking cells, and saying which of them will be called.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/cards/classic_bingo_panel.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A random count, with both ends included.
struct Between {
  int least;
  int most;

  int Draw() const;
};

/// The hooks of a room whose one seeder serves both winning and losing cards.
template <void (*Seed)(ClassicBingoPanel& card, bool hasBingo)>
RoomHooks SeededRoom(void (*checkBingo)(NodeSelectResult& daub)) {
  return {.hasBingo = [](ClassicBingoPanel& card) { Seed(card, true); },
          .noBingo = [](ClassicBingoPanel& card) { Seed(card, false); },
          .checkBingo = checkBingo};
}

/// The hooks of a room that hides things of the kinds 1 to `Count`, all of which have to be found.
template <int Count>
RoomHooks CollectingRoom() {
  return {.hasBingo = [](ClassicBingoPanel& card) { card.CreateCollectHasBingo(Count, /*typeIsSame=*/false, 1); },
          .noBingo = [](ClassicBingoPanel& card) { card.CreateCollectNoBingo(Count, /*typeIsSame=*/false, 1); },
          .checkBingo = [](NodeSelectResult& daub) { WinOnCollected(daub, Count); }};
}

// Picking cells. A pick gives distinct cells, and all there are when it asks for more.

BingoNode& PickOne(const BingoNodes& cells);
BingoNodes Pick(const BingoNodes& cells, int count);
BingoNodes Pick(const BingoNodes& cells, Between count);
BingoNodes OffCentre(BingoNodes cells);
/// The cells that share a side with this one: above, left, right, below.
BingoNodes NeighboursOf(const BingoNode& cell);
/// The cells of the number's column that have no number yet, from the top.
BingoNodes BlankCellsFor(const BingoPanel& card, int number);

// Marking them.

void SetKind(const BingoNodes& cells, int kind);
void MustCall(const BingoNodes& cells);
void NeverCall(const BingoNodes& cells);
/// For a goal that needs every one of `cells`: a winning card has all of them called, a losing one misses `missing`.
void CallAllOrMiss(const BingoNodes& cells, bool hasBingo, Between missing);
/// Gives the number to one of `cells` at random. Null, and the number stays off the card, when there are none.
BingoNode* PlaceNumber(int number, const BingoNodes& cells);
/// For a seeder that places the called numbers itself: no other cell will be called.
void NeverCallBlankCells(const BingoPanel& card);

}  // namespace rooms
