/*
 * Hides whales below the top row and settles by the calls whether two columns can fill. On a daub,
 * a whale first daubs the cell above it, and only then is the column examined. The foot of a full
 * column is left on the daub for the view, and the second such column wins the card.
 */
#include "rooms/column/poseidons_dolphins.h"

#include <numeric>

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// One in each row but the top one, all in different columns.
void PlaceWhales(const BingoPanel& card) {
  std::vector<int> columns(card.HoriCount());
  std::iota(columns.begin(), columns.end(), 0);
  // Each row takes the last column and removes it, so no two whales share one. The reshuffle in
  // the loop keeps a whale off the free centre.
  RandomHelper::Confuse(columns);
  for (int row = 1; row < card.VertCount(); ++row) {
    while (card.GetNode(columns.back(), row)->IsCenter()) RandomHelper::Confuse(columns);
    card.GetNode(columns.back(), row)->NodeSpecilType = kWhale;
    columns.pop_back();
  }
}

// Under the bottom row there is no cell, and the answer is no.
bool IsAboveWhale(const BingoNode* cell) {
  const BingoNode* below = cell->Panel().GetNode(cell->HoriIndex(), cell->VertIndex() + 1);
  return below && IsSpecial(*below);
}

void PoseidonsDolphinsInitPanel(ClassicBingoPanel& card, bool hasBingo) {
  PlaceWhales(card);
  if (hasBingo) {
    for (const int column : RandomHelper::DistinctIndexes(card.HoriCount(), kDolphinColumns)) {
      MustCall(card.GetVertNodes(column));
    }
    return;
  }
  for (int column = 0; column < card.HoriCount(); ++column) {
    BingoNodes cells = OffCentre(card.GetVertNodes(column));
    // A bubble could daub these cells without a call, so they cannot be relied on to keep a column
    // open.
    std::erase_if(cells, IsAboveWhale);
    NeverCall({&PickOne(cells)});
  }
}

void PoseidonsDolphins_CheckBingo(NodeSelectResult& daub) {
  const BingoNodes column = daub.Panel->GetVertNodes(daub.Node->HoriIndex());
  // The row above exists because PlaceWhales starts at row 1.
  if (IsSpecial(*daub.Node)) Chain(daub, *column.at(daub.Node->VertIndex() - 1));
  // Checked after the whale's chain, because the bubble may have closed the last gap in this very
  // column.
  if (IsChained(daub) || !AreAllDaubed(column)) return;
  daub.SetA(column.back());
  WinOnCount(daub, 1, kDolphinColumns);
}

}  // namespace

BingoNode* FootOfFilledColumn(const NodeSelectResult& daub) { return daub.GetA<BingoNode*>(); }

RoomHooks PoseidonsDolphins() { return SeededRoom<PoseidonsDolphinsInitPanel>(PoseidonsDolphins_CheckBingo); }

}  // namespace rooms
