/*
 * Hides the hearts and works out how cells fall into the holes that found hearts leave. On a
 * winning card the hearts take called numbers some turns apart, while a losing card has some of
 * its hearts barred from being called. SlidesOnCall only reads the card, and ApplySlide then
 * carries out one slide at a time. A lost cell is flagged on the cell itself, which keeps it from
 * sliding again or from counting as a hole.
 */
#include "rooms/survival/lucky_seven.h"

#include <algorithm>
#include <ranges>

#include "rooms/rules/seeding.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/round/bingo_engine.h"

namespace rooms {
namespace {

// In calls.
constexpr Between kFirstHeartTurn{0, 1};
// With each draw at its highest and room in every column, the seventh heart takes the call at
// index 1 + 6 * 4 = 25.
constexpr Between kTurnsToNextHeart{2, 4};

// Leaves 5 or 6 of the seven hearts that may still be called.
constexpr Between kMissingHearts{1, 2};

/// A column's later hearts lie below its earlier ones, whose holes then cannot swallow them.
BingoNodes CellsForNextHeart(const BingoPanel& card, int column) {
  BingoNodes cells = OffCentre(card.GetVertNodes(column));
  // Searches from the bottom up. As base() points just below the heart found, the erase drops that
  // heart and everything above it. With the lowest heart in row 1 of rows 0 to 4, rows 2 to 4
  // remain; with it in row 4, none do.
  const auto lowestHeart = std::ranges::find(cells.rbegin(), cells.rend(), kLuckyHeart, &BingoNode::NodeSpecilType);
  if (lowestHeart == cells.rend()) {
    cells.pop_back();  // Leaves room for a second heart.
  } else {
    cells.erase(cells.begin(), lowestHeart.base());
  }
  return cells;
}

void LuckySeven_HasBingo(ClassicBingoPanel& card) {
  const std::vector<int> calls = card.Engine().GetWillCallNumbers();
  int hearts = 0;
  for (int turn = kFirstHeartTurn.Draw(); turn < std::ssize(calls) && hearts < kLuckyHearts;) {
    // Null when the number's column has no cell left below its lowest heart. The very next call is
    // tried then, without the usual gap.
    BingoNode* heart = PlaceNumber(calls[turn], CellsForNextHeart(card, ColumnOfBall(calls[turn])));
    if (heart) {
      heart->NodeSpecilType = kLuckyHeart;
      ++hearts;
    }
    turn += heart ? kTurnsToNextHeart.Draw() : 1;
  }
}

void LuckySeven_NoBingo(ClassicBingoPanel& card) {
  const BingoNodes hearts = Pick(OffCentre(card.AllNodes()), kLuckyHearts);
  SetKind(hearts, kLuckyHeart);
  NeverCall(Pick(hearts, kMissingHearts));
}

void LuckySeven_CheckBingo(NodeSelectResult& daub) { WinOnCollected(daub, kLuckyHearts); }

// The flag is set by ApplySlide. It tells a lost heart, which is daubed too, from one that was
// found.
bool HasDropped(const BingoNode& cell) { return cell.GetA<bool>(); }

bool IsHole(const BingoNode& cell) { return IsSpecial(cell) && cell.IsSelect() && !HasDropped(cell); }

BingoNodes LooseCellsAbove(const BingoNode& hole) {
  BingoNodes cells;
  // Stops at the next hole or lost cell, so no cell belongs to two slides. With holes in rows 2
  // and 4, the lower one gets row 3 and the upper one rows 1 and 0.
  for (int row = hole.VertIndex() - 1; row >= 0; --row) {
    BingoNode* cell = hole.Panel().GetNode(hole.HoriIndex(), row);
    if (IsHole(*cell) || HasDropped(*cell)) break;
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace

std::vector<Slide> SlidesOnCall(const BingoPanel& card, int number) {
  const BingoNode* called = card.NumberToNode(number);
  // A number whose own cell is already a hole moves nothing either.
  if (!IsMissedBy(card, number) || (called && IsHole(*called))) return {};
  std::vector<Slide> slides;
  for (BingoNode* hole : card.FindAllNodes({IsHole})) {
    if (BingoNodes cells = LooseCellsAbove(*hole); !cells.empty()) slides.push_back({hole, std::move(cells)});
  }
  return slides;
}

void ApplySlide(const Slide& slide, const std::function<void(BingoNode&, BingoNode&)>& swapPlaces) {
  BingoNode& lost = *slide.cells.front();
  lost.SelectState = NodeSelectState::SelectedRight;
  lost.SetA(true);
  // The lost cell trades places with each one above in turn. Cells A, B, C from the hole upward
  // become B, C, A, so the others keep their order.
  for (BingoNode* cell : slide.cells | std::views::drop(1)) swapPlaces(lost, *cell);
}

RoomHooks LuckySeven() {
  return {.hasBingo = LuckySeven_HasBingo, .noBingo = LuckySeven_NoBingo, .checkBingo = LuckySeven_CheckBingo};
}

}  // namespace rooms
