/*
 * Spreads exactly 30 points over 12 to 16 roses and wins the card when the daubed ones add up to
 * that total.
 */
#include "rooms/collect/satin_rose.h"

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr Between kRoses{12, 16};
constexpr Between kMissingRoses{1, 3};
// Proves that any count drawn can share out the goal at 1 to 3 points each: 12 roses hold up to
// 36, and 16 need only 16. The unchecked value() in the seeding relies on it.
static_assert(kRoses.least * kBestRosePoints >= kRosePointsGoal && kRoses.most <= kRosePointsGoal);

void SatinRoseInitPanelData(ClassicBingoPanel& card, bool hasBingo) {
  const int count = kRoses.Draw();
  const BingoNodes roses = Pick(OffCentre(card.AllNodes()), count);
  std::vector<int> points = RandomHelper::Alloc(kRosePointsGoal, count, kBestRosePoints).value();
  RandomHelper::Confuse(points);
  for (int i = 0; i < count; ++i) roses[i]->NodeSpecilType = points[i];
  // As each rose is worth at least 1, a single missing one leaves the card at 29 or less.
  CallAllOrMiss(roses, hasBingo, kMissingRoses);
}

void SatinRose_CheckBingo(NodeSelectResult& daub) {
  WinOnCount(daub, IsSpecial(*daub.Node) ? daub.Node->NodeSpecilType : 0, kRosePointsGoal);
}

}  // namespace

RoomHooks SatinRose() { return SeededRoom<SatinRoseInitPanelData>(SatinRose_CheckBingo); }

}  // namespace rooms
