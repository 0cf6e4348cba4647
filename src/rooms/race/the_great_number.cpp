/*
 * Builds a four-row card and wins it by plain count, each daub adding one act whatever its cell;
 * seeding only decides whether nine cells are sure to be called.
 */
#include "rooms/race/the_great_number.h"

#include "rooms/rules/seeding.h"
#include "round_engine/cards/bingo_numbers.h"

namespace rooms {
namespace {

/// Of the 20 cells, which leaves a losing card at least one act short.
constexpr Between kUncalledCells{12, 15};

std::unique_ptr<BingoPanel> TheGreatNumber_PanelCreate(ClassicBingoEngine& engine, int id) {
  return std::make_unique<ClassicBingoPanel>(engine, BingoShape(kBallColumns, kGreatNumberRows), id);
}

void TheGreatNumber_HasBingo(ClassicBingoPanel& card) { MustCall(Pick(card.AllNodes(), kGreatNumberActs)); }
// With at least 12 of the 20 cells uncalled, at most 8 can be daubed by calls, one short of the
// nine acts.
void TheGreatNumber_NoBingo(ClassicBingoPanel& card) { NeverCall(Pick(card.AllNodes(), kUncalledCells)); }
void TheGreatNumber_CheckBingo(NodeSelectResult& daub) { WinOnCount(daub, 1, kGreatNumberActs); }

}  // namespace

RoomHooks TheGreatNumber() {
  return {.panelCreate = TheGreatNumber_PanelCreate,
          .hasBingo = TheGreatNumber_HasBingo,
          .noBingo = TheGreatNumber_NoBingo,
          .checkBingo = TheGreatNumber_CheckBingo};
}

}  // namespace rooms
