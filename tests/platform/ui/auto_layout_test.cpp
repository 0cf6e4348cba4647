/*
 * Builds nodes with row, column and grid layouts, steps a frame and compares sizes and places with
 * values worked out by hand. Layout happens during the frame, so each change needs a step before
 * it can be checked. Nested layouts have to settle within that single step.
 */
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_group.h"
#include "support/scene_test.h"

namespace {
using AutoLayoutTest = SceneTest;

TEST_F(AutoLayoutTest, NestedLinesFitTheirContentInOneFrameAndCloseUp) {
  const Handle<Node> column = Build(R"(
    <node name="Column" pivot="top">
      <ColumnLayout spacing="10" padding="5" align="left" fit="both"/>
      <node name="Back" fill="true"><LayoutIgnore/></node>
      <node name="Row">
        <RowLayout spacing="20" fit="both"/>
        <node name="A" size="100 40"/> <node name="B" size="60 20" pivot="bottom-left"/>
      </node>
      <node name="C" size="50 30"/>
    </node>)");
  StepFrames();
  // The row is 100 + 20 + 60 = 180 wide and 40 high. Padding makes the width 190, and the height
  // is 5 + 40 + 10 + 30 + 5 = 90. Back is ignored.
  EXPECT_EQ(column->Size(), Vec2(190, 90));
  EXPECT_EQ(column->Require("Row/B")->WorldRect(), (Rect{{30, -35}, {90, -15}}));
  EXPECT_EQ(column->Require("C")->WorldRect(), (Rect{{-90, -85}, {-40, -55}}));

  column->Require("Row/A")->SetActive(false);
  StepFrames();
  // Without A the row shrinks to B, 60 by 20, and the spacing beside it goes too.
  EXPECT_EQ(column->Size(), Vec2(70, 70));
}

TEST_F(AutoLayoutTest, AGridTakesNewColumnsButLeavesAMovedChildAloneUntilThen) {
  const Handle<Node> grid = Build(R"(
    <node name="Grid" size="330 0" pivot="top-left">
      <GridLayout cell="100 50" spacing="10" align="top-left" fit="height"/>
      <repeat count="5"><node name="Cell$i"/></repeat>
    </node>)");
  StepFrames();
  EXPECT_EQ(grid->Size().y, 110);
  // Three columns take 320 of the 330, so the fifth cell is the second in row two: centre x 110 +
  // 50, y -(60 + 25).
  EXPECT_EQ(grid->Child(4)->LocalPosition(), Vec2(160, -85));

  grid->Child(4)->SetLocalPosition({1, 2});
  StepFrames();
  EXPECT_EQ(grid->Child(4)->LocalPosition(), Vec2(1, 2));

  grid->Require<GridLayout>()->SetColumns(2);
  StepFrames();
  // With two columns it opens the third row, and the new layout overrides the place set by hand.
  EXPECT_EQ(grid->Child(4)->LocalPosition(), Vec2(50, -145));
}

TEST_F(AutoLayoutTest, ARowMakesRoomForAGrowingText) {
  const Handle<Node> row = Build(R"(
    <node name="Row"><RowLayout fit="width"/><node name="Label"><Text text="1"/><TextFitter/></node></node>)");
  StepFrames();
  const float narrow = row->Size().x;
  row->Require<Text>("Label")->SetText("1,000,000");
  StepFrames();
  // With a width of zero the next check would pass for any text.
  EXPECT_GT(narrow, 0);
  EXPECT_GT(row->Size().x, 3 * narrow);
}
}  // namespace
