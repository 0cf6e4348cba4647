/*
 * Seeds a card with gems and, at each daub, clears the group of one colour around the daubed cell,
 * adds its points and refills the columns. Seeding stores a set of colour weights on the card and
 * refills draw from that same set, so a winning card stays rich in its common colour all round.
 * The outcome of each shatter travels on the daub, to be read back through ShatterOf.
 */
#include "rooms/chain/ice_magic.h"

#include <utility>

#include "core/helpers/random_helper.h"
#include "rooms/rules/collect_rule.h"
#include "rooms/rules/seeding.h"

namespace rooms {
namespace {

using ColourWeights = std::array<float, kIceColours>;

/// One of the dear colours is so common on a winning card that it forms large groups.
constexpr ColourWeights kWinningWeights{0.05f, 0.05f, 0.5f, 0.3f, 0.1f};
constexpr int kCheapColours = 2;
constexpr ColourWeights kLosingWeights{0.2f, 0.2f, 0.2f, 0.2f, 0.2f};
constexpr int kWinningCalledCells = 20;
constexpr Between kLosingCalledCells{8, 12};

int DrawColour(const BingoPanel& card) {
  return 1 + RandomHelper::GetIndexByWeight(card.GetH<ColourWeights>(), std::identity{});
}

void IceMagicCreateNumber(ClassicBingoPanel& card, bool hasBingo) {
  // Comes before the loop, since DrawColour reads the weights back from the card.
  card.SetH(hasBingo ? RandomHelper::Confuse(ColourWeights(kWinningWeights), kCheapColours) : kLosingWeights);
  MustCall(Pick(card.AllNodes(), hasBingo ? kWinningCalledCells : kLosingCalledCells.Draw()));
  for (BingoNode* cell : card.AllNodes()) {
    // Leaves a losing card no calls beyond its 8 to 12 picked cells, which limits how many
    // shatters can score.
    if (!hasBingo && !cell->ToShapeNode().IsMustCallNode) NeverCall({cell});
    cell->NodeSpecilType = DrawColour(card);
  }
}

BingoNodes GroupAround(const BingoNode& cell) {
  const BingoPanel& card = cell.Panel();
  const auto isSameColour = [&](const BingoShapeNode& place) {
    return card.ShapeNodeToBingoNode(place).NodeSpecilType == cell.NodeSpecilType;
  };
  return card.ShapeNodesToBingoNodes(card.ShapeManager().GetAdjoinNodes(cell.ToShapeNode(), isSameColour));
}

// Works from the bottom up, so that no gap stays below a gem. With gems in rows 0 to 2 and gaps in
// 3 and 4, rows 4, 3 and 2 take the gems of rows 2, 1 and 0. Rows 1 and 0 then get new gems that
// start at -1 and -2, so each falls two rows.
void RefillColumn(const BingoPanel& card, int column, std::vector<GemFall>& falls) {
  int newGems = 0;
  for (int row = card.VertCount() - 1; row >= 0; --row) {
    BingoNode* cell = card.GetNode(column, row);
    if (IsSpecial(*cell)) continue;
    int from = row - 1;
    while (from >= 0 && IsPlain(*card.GetNode(column, from))) --from;
    if (from >= 0) {
      std::swap(cell->NodeSpecilType, card.GetNode(column, from)->NodeSpecilType);
    } else {
      cell->NodeSpecilType = DrawColour(card);
      from -= newGems++;
    }
    falls.push_back({cell, row - from, cell->NodeSpecilType});
  }
}

void IceMagic_CheckBingo(NodeSelectResult& daub) {
  BingoPanel& card = *daub.Panel;
  // The group has to be gathered before SetKind wipes the colour that it is matched by.
  Shatter shatter{.colour = daub.Node->NodeSpecilType, .group = GroupAround(*daub.Node)};
  // Colours start at 1, hence the offset: four gems of colour 3 add 4 * 8 = 32.
  card.PanelCollectData += iceTypePoints.at(shatter.colour - 1) * static_cast<int>(shatter.group.size());
  shatter.score = CountOf(card);
  SetKind(shatter.group, BingoNode::kPlain);
  for (int column = 0; column < card.HoriCount(); ++column) RefillColumn(card, column, shatter.falls);
  if (shatter.score >= kIceScoreGoal) Win(daub);
  daub.SetA(std::move(shatter));
}

}  // namespace

Shatter ShatterOf(const NodeSelectResult& daub) { return daub.GetA<Shatter>(); }

RoomHooks IceMagic() { return SeededRoom<IceMagicCreateNumber>(IceMagic_CheckBingo); }

}  // namespace rooms
