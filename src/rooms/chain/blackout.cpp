/*
 * Places the candies, hands them to MustCall or some of them to NeverCall, and judges each daub. A
 * daub that hits a candy chains its column before the card is checked for a win.
 */
#include "rooms/chain/blackout.h"

#include <numeric>

#include "core/helpers/random_helper.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

/// Those of the leftmost columns.
constexpr Between kMissingCandies{1, 2};

/// One in each column and each row, from the left.
BingoNodes BlackoutGetSpecilNodes(const BingoPanel& card) {
  const BingoNode& centre = *card.CenterNode();
  std::vector<int> rows(card.VertCount());
  std::iota(rows.begin(), rows.end(), 0);
  // Shuffles the whole order again until the centre cell is not chosen, which keeps the candies in
  // different rows. The card needs more than one row, or this would never end.
  do {
    RandomHelper::Confuse(rows);
  } while (rows[centre.HoriIndex()] == centre.VertIndex());

  BingoNodes candies;
  for (int column = 0; column < card.HoriCount(); ++column) {
    BingoNode* candy = candies.emplace_back(card.GetNode(column, rows[column]));
    candy->NodeSpecilType = kBlackoutCandy;
    candy->ChangeItemType(ItemKind(ItemType::Cantuse));  // Keeps real items off the cell.
  }
  return candies;
}

void Blackout_HasBingo(ClassicBingoPanel& card) { MustCall(BlackoutGetSpecilNodes(card)); }

void Blackout_NoBingo(ClassicBingoPanel& card) {
  BingoNodes candies = BlackoutGetSpecilNodes(card);
  candies.resize(kMissingCandies.Draw());
  NeverCall(candies);
}

void Blackout_CheckBingo(NodeSelectResult& daub) {
  // Empty for an ordinary cell, so only a candy chains anything.
  for (BingoNode* cell : ColumnSweptBy(daub)) Chain(daub, *cell);
  // A daub that is itself chained, or already has an entry in BingoInfos, does not win here.
  const bool canWin = BingoPanel::CanOpration(*daub.Panel) && daub.BingoInfos.empty() && !IsChained(daub);
  if (canWin && AreAllDaubed(daub.Panel->AllNodes())) Win(daub);
}

}  // namespace

// The view ices the column in this same order.
BingoNodes ColumnSweptBy(const NodeSelectResult& daub) {
  return IsSpecial(*daub.Node) ? daub.Panel->GetVertNodes(daub.Node->HoriIndex()) : BingoNodes{};
}

RoomHooks Blackout() {
  return {.hasBingo = Blackout_HasBingo, .noBingo = Blackout_NoBingo, .checkBingo = Blackout_CheckBingo};
}

}  // namespace rooms
