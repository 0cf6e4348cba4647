/*
 * Checks the grid beneath a card: which patterns it lists, which cells it picks as keys, and how
 * it finds neighbours, paths and connected areas. Places are written as (column, row), and most
 * results are compared as lists, so their order is part of what is promised. Searches go by the
 * daub flags of a grid drawn as text, or by a condition passed in. The random key draw is seeded,
 * so that a failure can be repeated.
 */
#include "round_engine/cards/bingo_shape.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "core/helpers/random_helper.h"

namespace {

using Places = std::vector<std::pair<int, int>>;

// Pairs can be compared and printed without the grid, and they keep the order in which the nodes
// were given.
Places PlacesOf(const ShapeNodes& nodes) {
  Places places;
  for (const BingoShapeNode* node : nodes) places.emplace_back(node->Hori, node->Vert);
  return places;
}

/// A grid daubed where the picture has a '#'.
BingoShape Daubed(const std::vector<std::string>& rows) {
  BingoShape grid;
  for (BingoShapeNode* node : grid.AllNodes()) node->IsSelect = rows[node->Vert][node->Hori] == '#';
  return grid;
}

bool IsDaubed(const BingoShapeNode& node) { return node.IsSelect; }

TEST(BingoShapeTest, PatternsAreCornersDiagonalsRowsThenColumns) {
  const BingoShape square;
  // One set of corners, two diagonals, five rows and five columns make 13.
  ASSERT_EQ(square.BingoShapes().size(), 13u);
  EXPECT_EQ(PlacesOf(square.BingoShapes()[0].Nodes), (Places{{0, 0}, {0, 4}, {4, 0}, {4, 4}}));
  EXPECT_EQ(PlacesOf(square.BingoShapes()[2].Nodes), (Places{{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}));
  std::vector<int> throughCentre;
  for (const BingoShapeItem* shape : square.NodeToShapeItems(*square.At(2, 2))) throughCentre.push_back(shape->Id);
  // Ids follow the list from 0: diagonals are 1 and 2, row 2 is 3 + 2 and column 2 is 8 + 2.
  EXPECT_THAT(throughCentre, testing::ElementsAre(1, 2, 5, 10));

  const BingoShape oblong(5, 4);
  // A grid that is not square has no diagonals: corners, four rows and five columns make 10.
  EXPECT_EQ(oblong.BingoShapes().size(), 10u);
  EXPECT_EQ(oblong.KeyNodes().size(), 4u);
  EXPECT_EQ(oblong.At(0, 4), nullptr);
}

TEST(BingoShapeTest, KeyCellsBlockEveryPatternAndSpareTheCentre) {
  RandomHelper::Seed(1);
  BingoShape grid;
  for (int draw = 0; draw < 200; ++draw) {
    grid.CreateClassKeyAndNoKeyNumber();
    ASSERT_EQ(grid.DontkeyNodes().size(), 19u);
    ASSERT_FALSE(grid.At(2, 2)->IsClassKeyNode);
    for (const BingoShapeItem& shape : grid.BingoShapes()) {
      // A pattern with a key cell in it cannot be completed while the key cells stay undaubed.
      ASSERT_TRUE(std::ranges::any_of(shape.Nodes, &BingoShapeNode::IsClassKeyNode));
    }
  }
}

TEST(BingoShapeTest, NeighbourhoodsAreClippedAndListedRowByRow) {
  const BingoShape grid;
  EXPECT_EQ(PlacesOf(grid.Get4DirectionNodes(*grid.At(2, 2), 2)),
            (Places{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {3, 2}, {4, 2}, {2, 3}, {2, 4}}));
  EXPECT_EQ(PlacesOf(grid.Get8DirectionNodes(*grid.At(0, 0), 1)), (Places{{1, 0}, {0, 1}, {1, 1}}));
  // Only the ring at distance 2 is listed, not what lies inside it; from a corner five of its
  // cells are on the grid.
  EXPECT_EQ(PlacesOf(grid.GetCircleNodes(*grid.At(0, 0), 2)), (Places{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
  // The block's own cells appear, as each is a neighbour of the other, and a place is listed once.
  EXPECT_EQ(PlacesOf(grid.GetAroundBlock({grid.At(0, 0), grid.At(1, 0)})),
            (Places{{0, 1}, {1, 0}, {1, 1}, {0, 0}, {2, 0}}));
  EXPECT_TRUE(grid.Get8DirectionNodes(*grid.At(2, 2), 1, IsDaubed).empty());
}

TEST(BingoShapeTest, APathBacksOutOfADeadEnd) {
  const BingoShape grid = Daubed({".##.#",  //
                                  "#...#",  //
                                  "#####",  //
                                  ".....",  //
                                  "..#.."});
  const BingoShapeNode& start = *grid.At(0, 0);
  // The start is left out, and need not be daubed; the end is included. The cells (1, 0) and (2,
  // 0) are the dead end and must not stay in the path.
  EXPECT_EQ(PlacesOf(grid.GetPath(start, *grid.At(4, 0))),
            (Places{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 1}, {4, 0}}));
  EXPECT_TRUE(grid.GetPath(start, *grid.At(2, 4)).empty()) << "cut off";
  EXPECT_TRUE(grid.GetPath(start, *grid.At(3, 0)).empty()) << "not daubed";
  EXPECT_EQ(PlacesOf(grid.GetPath(*grid.At(2, 4), *grid.At(2, 4))), (Places{{2, 4}}));
  // The condition replaces the daub test. With every place open the path takes two steps across
  // and four down.
  EXPECT_EQ(grid.GetPath(start, *grid.At(2, 4), [](const BingoShapeNode&) { return true; }).size(), 6u);
}

TEST(BingoShapeTest, AreasGrowOverConnectedPlacesOnly) {
  const BingoShape grid = Daubed({"##..#", "#....", "#....", ".#...", "....."});
  // (1, 3) touches (0, 2) only at a corner, which does not connect them.
  EXPECT_EQ(PlacesOf(grid.GetAdjoinNodes(*grid.At(0, 0), IsDaubed)), (Places{{0, 0}, {1, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(grid.GetAdjoinNodes(*grid.At(0, 0), 3, IsDaubed).size(), 3u);
  EXPECT_EQ(grid.GetAdjoinNodes(*grid.At(4, 0), 3, IsDaubed).size(), 1u);
}

}  // namespace
