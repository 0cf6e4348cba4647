/*
 * Hides a frog in the bottom row and seeds either a route of called cells to the top or something
 * that stops it. Each daub after the frog is found may move it upward, and reaching row 0 wins.
 */
#include "rooms/path/the_frog_prince.h"

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr int kGoalRow = 0;
/// On a losing card; otherwise the goal row is cut off.
constexpr float kWallInFrogChance = 0.3f;

void TheFrogPrinceInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  BingoNode& frog = PickOne(card.GetHoriNodes(card.VertCount() - 1));
  frog.NodeSpecilType = kFrogStart;
  if (hasBingo) {
    CallRoute(frog, PickOne(card.GetHoriNodes(kGoalRow)));
  } else if (RandomHelper::randomValue() < kWallInFrogChance) {
    // With its neighbours uncalled, the frog cannot leave its first cell.
    NeverCall(NeighboursOf(frog));
  } else {
    BlockRows(card, kGoalRow);
  }
}

void TheFrogPrince_CheckBingo(NodeSelectResult& daub) {
  if (IsSpecial(*daub.Node)) PlaceWalker(*daub.Node);
  if (!WalkerCell(*daub.Panel)) return;
  // WalkerCell is read again after WalkAhead, as the walk changes it.
  if (WalkAhead(daub, Heading::Up) && WalkerCell(*daub.Panel)->VertIndex() == kGoalRow) Win(daub);
}

}  // namespace

RoomHooks TheFrogPrince() { return SeededRoom<TheFrogPrinceInitPanelData>(TheFrogPrince_CheckBingo); }

}  // namespace rooms
