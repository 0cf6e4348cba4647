/*
 * Hides treasures and a few hazards around the centre, and wins the card once all the treasures
 * are daubed. Hazards add nothing to the count and take nothing from it.
 */
#include "rooms/race/octopus_captain.h"

#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr Between kHazards{2, 3};
constexpr Between kMissingTreasures{1, 2};

void OctopusCaptainInitPanel(ClassicBingoPanel& card, bool hasBingo) {
  const BingoNodes items = Pick(OffCentre(card.AllNodes()), kOctopusTreasures + kHazards.Draw());
  const BingoNodes treasures = Pick(items, kOctopusTreasures);
  // The treasures are among the items, so all are marked as hazards first and the treasures
  // overwritten after. The other way round, no treasure would be left.
  SetKind(items, kOctopusHazard);
  SetKind(treasures, kOctopusTreasure);
  CallAllOrMiss(treasures, hasBingo, kMissingTreasures);
}

void OctopusCaptain_CheckBingo(NodeSelectResult& daub) {
  WinOnCount(daub, daub.Node->NodeSpecilType == kOctopusTreasure ? 1 : 0, kOctopusTreasures);
}

}  // namespace

RoomHooks OctopusCaptain() { return SeededRoom<OctopusCaptainInitPanel>(OctopusCaptain_CheckBingo); }

}  // namespace rooms
