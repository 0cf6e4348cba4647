#include "rooms/race/dragon_boat.h"

#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// Of the 24 cells around the centre, which leaves a losing card at least one stroke short.
constexpr Between kUncalledCells{13, 15};

void DragonBoat_HasBingo(ClassicBingoPanel& card) {
  MustCall(Pick(OffCentre(card.AllNodes()), kDragonBoatStrokes - 1));
}
void DragonBoat_NoBingo(ClassicBingoPanel& card) { NeverCall(Pick(OffCentre(card.AllNodes()), kUncalledCells)); }
void DragonBoat_CheckBingo(NodeSelectResult& daub) { WinOnCount(daub, 1, kDragonBoatStrokes); }

}  // namespace

RoomHooks DragonBoat() {
  return {.hasBingo = DragonBoat_HasBingo, .noBingo = DragonBoat_NoBingo, .checkBingo = DragonBoat_CheckBingo};
}

}  // namespace rooms
