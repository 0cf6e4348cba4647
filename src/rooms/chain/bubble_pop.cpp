#include "rooms/chain/bubble_pop.h"

#include <algorithm>

#include "rooms/rules/collect_rule.h"
#include "rooms/rules/seeding.h"
#include "round_engine/round/bingo_engine.h"

namespace rooms {
namespace {

constexpr int kPlanAttempts = 3;
// In calls.
constexpr Between kFirstTurn{0, 1};
constexpr Between kTurnsToNextDaub{1, 2};
/// A plan that clears the card sooner is too quick to be exciting.
constexpr int kEarliestWinningTurn = 16;

void SetHitsLeft(BingoNode& cell, int hits) { cell.SetA(hits); }

bool IsPopped(const BingoNode* cell) { return HitsLeft(*cell) == 0; }

void RestoreBubbles(const BingoPanel& card) {
  for (BingoNode* cell : card.AllNodes()) SetHitsLeft(*cell, kBubbleHits);
}

/// Pops the cell's bubble, and returns the neighbours whose bubbles that hit.
BingoNodes Pop(BingoNode& cell) {
  SetHitsLeft(cell, 0);
  BingoNodes hit = NeighboursOf(cell);
  std::erase_if(hit, IsPopped);
  for (BingoNode* neighbour : hit) SetHitsLeft(*neighbour, HitsLeft(*neighbour) - 1);
  return hit;
}

/// Plays the round through, putting called numbers on cells that still have a bubble. False when that does not clear
/// the card at a fitting moment.
bool PlanClearing(const BingoPanel& card, const std::vector<int>& calls) {
  for (BingoNode* cell : card.AllNodes()) cell->Number = BingoNode::kNoNumber;
  RestoreBubbles(card);
  Pop(*card.CenterNode());
  for (int turn = kFirstTurn.Draw(); turn < std::ssize(calls);) {
    BingoNodes cells = BlankCellsFor(card, calls[turn]);
    std::erase_if(cells, IsPopped);
    if (cells.empty()) {
      ++turn;
      continue;
    }
    BingoNode& cell = PickOne(cells);
    cell.Number = calls[turn];
    Pop(cell);
    if (std::ranges::all_of(card.AllNodes(), IsPopped)) return turn >= kEarliestWinningTurn;
    turn += kTurnsToNextDaub.Draw();
  }
  return false;
}

void BubblePop_HasBingo(ClassicBingoPanel& card) {
  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  for (int attempt = 0; attempt < kPlanAttempts; ++attempt) {
    if (PlanClearing(card, calls)) break;
  }
  RestoreBubbles(card);
  // A daub outside the plan could pop a planned cell early, whose own hits would then be missing.
  NeverCallBlankCells(card);
}

void BubblePop_NoBingo(ClassicBingoPanel& card) {
  const BingoNode& centre = *card.CenterNode();
  BingoNode& survivor =
      PickOne(card.FindAllNodes({[&centre](const BingoNode& cell) { return cell.Distance(centre) > 1; }}));
  NeverCall({&survivor});
  NeverCall(NeighboursOf(survivor));
  RestoreBubbles(card);
}

void BubblePop_CheckBingo(NodeSelectResult& daub) {
  if (IsChained(daub)) return;
  const int ownHits = HitsLeft(*daub.Node);
  const BingoNodes hit = Pop(*daub.Node);
  daub.SetA(hit);
  for (BingoNode* neighbour : hit) {
    if (IsPopped(neighbour)) Chain(daub, *neighbour);
  }
  const int allHits = kBubbleHits * static_cast<int>(daub.Panel->AllNodes().size());
  WinOnCount(daub, ownHits + static_cast<int>(hit.size()), allHits);
}

}  // namespace

int HitsLeft(const BingoNode& cell) { return cell.GetA<int>(); }

BingoNodes BubblesHitBy(const NodeSelectResult& daub) { return daub.GetA<BingoNodes>(); }

RoomHooks BubblePop() {
  return {.hasBingo = BubblePop_HasBingo, .noBingo = BubblePop_NoBingo, .checkBingo = BubblePop_CheckBingo};
}

}  // namespace rooms
