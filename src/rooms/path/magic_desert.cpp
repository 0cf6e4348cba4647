/*
 * Seeds a card with one goal and nine hazards, then moves the traveller after daubs of plain
 * cells. The goal alone decides the result, so the seeding steers whether its number is called,
 * while the walk has no part in winning.
 */
#include "rooms/path/magic_desert.h"

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

constexpr int kHazardsPerKind = 3;
constexpr int kHazards = kDesertHazardKinds * kHazardsPerKind;
// Nine hazards against ten points: the traveller still has one left if all of them are daubed
// before the goal.
static_assert(kHazards < kDesertHitPoints);

void MagicDesertInitPanel(ClassicBingoPanel& card, bool hasBingo) {
  BingoNodes cells = Pick(OffCentre(card.AllNodes()), kHazards + 1);
  BingoNode* goal = RandomHelper::RandomGet(cells, /*isDelete=*/true);
  goal->NodeSpecilType = kDesertGoal;
  CallAllOrMiss({goal}, hasBingo, {1, 1});
  RandomHelper::Confuse(cells);
  // Integer division deals the kinds out in threes: i from 0 to 2 gives kind 1, 3 to 5 gives 2,
  // and 6 to 8 gives 3.
  for (int i = 0; i < kHazards; ++i) cells[i]->NodeSpecilType = 1 + i / kHazardsPerKind;
}

// Heads for daubed plain cells in random order. The traveller's own cell is taken out, or it could
// be chosen as a target that needs no step.
void Wander(NodeSelectResult& daub) {
  const BingoPanel& card = *daub.Panel;
  BingoNodes targets = card.FindAllNodes({IsDaubedAndPlain});
  std::erase(targets, WalkerCell(card));
  RandomHelper::Confuse(targets);
  Walk(daub, RouteToFirst(card, targets, IsDaubedAndPlain));
}

// The walker is placed before the test for a walk, which needs its cell.
void MagicDesert_CheckBingo(NodeSelectResult& daub) {
  if (daub.SelectType == DaubKind::Nst_StartFree) PlaceWalker(*daub.Node);
  if (IsPlain(*daub.Node) && WalkerCell(*daub.Panel)) Wander(daub);
  if (daub.Node->NodeSpecilType == kDesertGoal) Win(daub);
}

}  // namespace

RoomHooks MagicDesert() { return SeededRoom<MagicDesertInitPanel>(MagicDesert_CheckBingo); }

}  // namespace rooms
