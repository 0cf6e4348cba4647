/*
 * Puts a pilot in the top row and either has a route to the rocket called or closes the way. Once
 * the pilot's cell is daubed, each daub looks for a way to the rocket over daubed cells.
 */
#include "rooms/path/fire_a_rocket.h"

#include <utility>

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// On a losing card: first for the pilot, then for the rocket. Failing both, the bottom row is cut off.
constexpr float kWallInChance = 0.3f;

void FireArocketInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  BingoNode& pilot = PickOne(card.GetHoriNodes(0));
  pilot.NodeSpecilType = kPilotStart;
  const BingoNode& rocket = RocketCell(card);
  if (hasBingo) {
    CallRoute(pilot, rocket);
    return;
  }
  // The draws are made in turn. If they are even between 0 and 1, the pilot is walled in on 30% of
  // losing cards, the rocket on 21%, and 49% go on to the blocked row.
  for (const BingoNode* end : {&std::as_const(pilot), &rocket}) {
    if (RandomHelper::randomValue() < kWallInChance) {
      NeverCall(NeighboursOf(*end));
      return;
    }
  }
  BlockRows(card, rocket.VertIndex() - 1);
}

void FireArocket_CheckBingo(NodeSelectResult& daub) {
  const BingoPanel& card = *daub.Panel;
  if (IsSpecial(*daub.Node)) PlaceWalker(*daub.Node);
  // Until the pilot has been found there is nobody to move.
  if (!WalkerCell(card)) return;
  if (Walk(daub, FindRoute(*WalkerCell(card), RocketCell(card), &BingoNode::IsSelect))) {
    Win(daub);
  } else {
    // Without a full route, the pilot still heads downwards.
    WalkAhead(daub, Heading::Down);
  }
}

}  // namespace

BingoNode& RocketCell(const BingoPanel& card) { return *card.GetNode(card.HoriCount() / 2, card.VertCount() - 1); }

RoomHooks FireArocket() { return SeededRoom<FireArocketInitPanelData>(FireArocket_CheckBingo); }

}  // namespace rooms
