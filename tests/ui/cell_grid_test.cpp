/*
 * Tests the arithmetic of the cell grid: laying cells out in a rectangle, finding them by point or
 * index, and reusing a few cells as a window over a larger table of data. Positions are cell
 * centres with y pointing up, while rows count downwards from the head at the top left.
 */
#include "support/scene_test.h"
#include "ui/grid/super_grid.h"

namespace {

using Grid = SuperGird<GridNode>;
using CellGridTest = SceneTest;

TEST_F(CellGridTest, TilesItsRectangleAndFindsTheCellUnderAPoint) {
  const Handle<Node> rect = Build(R"(<node name="Grid" size="500 320"/>)");
  Grid grid(rect, 5, 4);
  // Cells are 500 / 5 = 100 wide and 320 / 4 = 80 high, so the first centre is at -250 + 50 and
  // 160 - 40.
  EXPECT_EQ(grid.head()->pos, Vec2(-200, 120));
  EXPECT_EQ(grid.tail()->pos, Vec2(200, -120));

  EXPECT_EQ(grid.GetNodeByLocalPos({-250, 160}), grid.head());
  // (60 + 250) / 100 gives column 3, and (160 + 10) / 80 gives row 2.
  EXPECT_EQ(grid.GetNodeByLocalPos({60, -10}), grid.GetNode(3, 2));
  for (const Vec2& outside : {Vec2(250.5, 0), Vec2(-251, 0), Vec2(0, 161), Vec2(0, -161), Vec2(1e30, 0)}) {
    EXPECT_EQ(grid.GetNodeByLocalPos(outside), nullptr);
  }
  // Column 4 is the last of five, but row 4 is one past the last of four.
  EXPECT_EQ(grid.GetVertNodes(4).size(), 4u);
  EXPECT_TRUE(grid.GetHoriNodes(4).empty());

  GridNode* const corner = grid.head();
  rect->SetSize({1000, 400});
  grid.RebuildGrid(*rect);
  // Rebuilding moves the existing nodes, so pointers to them stay valid. Cells are now 200 x 100.
  EXPECT_EQ(grid.head(), corner);
  EXPECT_EQ(corner->pos, Vec2(-400, 150));
}

/// A window of 250 x 150 on 10 x 8 cells of 100 x 60.
class ScrollingGridTest : public testing::Test {
 protected:
  ScrollingGridTest() {
    // One more row and column than the window can hold, so that it is covered wherever it stands.
    grid.SetGridData(Rect::Around({}, {250, 150}), 100, 60, {}, 0);
    // The first cell is centred half a cell inside the window's top left corner at (-125, 75).
    grid.SetGridData(4, 4, 100, 60, {-75, 45});
    grid.CreateGridNodes();
  }

  void ExpectWindowCoveredInOrder() const {
    for (const Vec2& corner : {Vec2(-124, 74), Vec2(124, 74), Vec2(-124, -74), Vec2(124, -74)}) {
      EXPECT_NE(grid.GetNodeByPos(corner), nullptr);
    }
    for (int row = 0; row < grid.vertCount(); ++row) {
      for (int column = 0; column < grid.horiCount(); ++column) {
        const GridNode& node = *grid.GetNode(column, row);
        // Data rows are 10 wide whatever the window shows: with the head at 23, column 1 of row 2
        // holds 23 + 1 + 20 = 44.
        EXPECT_EQ(node.dataIndex, grid.head()->dataIndex + column + row * 10);
        EXPECT_EQ(node.pos, grid.head()->pos + Vec2(column * node.width, -row * node.height));
      }
    }
  }

  Grid grid{nullptr, 10, 8, {}};
};

TEST_F(ScrollingGridTest, RecyclesFromOneEndOfTheDataToTheOtherAndStopsThere) {
  // The result is the movement really made. The data starts here, so nothing can move right or
  // down.
  EXPECT_EQ(grid.MoveGird({30, -30}), Vec2(0));
  // One call moves by at most a cell.
  EXPECT_EQ(grid.MoveGird({-500, 500}), Vec2(-100, 60));

  for (const Vec2& step : {Vec2(-35, 25), Vec2(35, -25)}) {
    // 40 steps cover 1400 x 1000, more than the 750 x 330 by which the data exceeds the window.
    for (int i = 0; i < 40; ++i) {
      grid.MoveGird(step);
      ExpectWindowCoveredInOrder();
    }
    EXPECT_EQ(grid.MoveGird(step), Vec2(0));
    EXPECT_NE(grid.GetNodeByDataIndex(step.x < 0 ? 79 : 0), nullptr);
  }
}

TEST_F(ScrollingGridTest, ScalesAboutTheCellAtTheOrigin) {
  const GridNode& pivot = *grid.GetNodeByPos({});
  const Vec2 centre = pivot.pos;
  grid.DoScale(1.5f, 100, 60);
  EXPECT_EQ(pivot.pos, centre);
  EXPECT_EQ(pivot.width, 150);
  ExpectWindowCoveredInOrder();

  // Four cells of 75 x 45 span 300 x 180, still more than the window.
  grid.DoScale(0.75f, 100, 60);
  ExpectWindowCoveredInOrder();
}

}  // namespace
