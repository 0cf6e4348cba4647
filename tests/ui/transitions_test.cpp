#include "platform/ui/graphics/canvas.h"
#include "ui/transitions/message_box_auto_show.h"
#include "ui/transitions/show_hide.h"
#include "ui/ui_test.h"

using namespace ShowHideSwaperExtention;

namespace {

class TransitionsTest : public UiTest {
 protected:
  static Handle<Node> Board(const std::string& attributes = "") {
    return Build(R"(<node name="Board" size="200" )" + attributes + R"(>
                      <CanvasGroup/> <ShowHideSwapSet/> <UIAlphaSwaper UseTime="0.3"/> <UIPositionSwaper AniDir="ToBig"/>
                    </node>)",
                 At(""));
  }
};

TEST_F(TransitionsTest, AHideEndsWithItsSlowestTransition) {
  const Handle<Node> board = Board();
  StepFrames();
  bool isDone = false;
  ShowHideSwap(board, false, [&] { isDone = true; });
  StepSeconds(0.4f);
  EXPECT_EQ(board->Get<CanvasGroup>()->Alpha(), 0);
  EXPECT_TRUE(board->IsActive() && !isDone);
  StepSeconds(0.2f);
  EXPECT_TRUE(!board->IsActive() && isDone);
  EXPECT_EQ(board->LocalPosition(), Vec2(-200 - 667, 0));
}

TEST_F(TransitionsTest, AShowTakesOverFromAHideUnderWay) {
  const Handle<Node> board = Board();
  StepFrames();
  ShowHideSwap(board, false);
  StepSeconds(0.2f);
  ShowHideSwap(board, true);
  StepSeconds(1);
  EXPECT_TRUE(board->IsActive() && ShowHideSwapIsShow(board));
  EXPECT_EQ(board->LocalPosition(), Vec2());
}

TEST_F(TransitionsTest, AShowBeforeTheStartWaitsForIt) {
  const Handle<Node> board = Board(R"(active="false")");
  SetShowHideSwap(board, false);
  ShowHideSwap(board, true);
  StepSeconds(0.25f);
  EXPECT_LT(board->LocalPosition().x, 0);
  StepSeconds(0.5f);
  EXPECT_TRUE(board->IsActive());
  EXPECT_EQ(board->LocalPosition(), Vec2());
}

TEST_F(TransitionsTest, APoseIsTakenFromAnotherNode) {
  const Handle<Node> menu = Build(R"(<node name="Stage"> <node name="Away" at="50 60" scale="0.5"/>
      <node name="Menu"> <ShowHideSwapSet/> <TransformSwaper HideObj="../Away" HasPosition="true" HasScale="true"/> </node>
    </node>)")
                                ->Require("Menu");
  StepFrames();
  ChildsShowHideSwap(menu->Parent(), false);
  StepSeconds(1);
  EXPECT_EQ(menu->WorldPosition(), Vec2(50, 60));
  EXPECT_EQ(menu->Scale(), Vec2(0.5f));
}

TEST_F(TransitionsTest, AMessageBoxShowsWhileItsOwnerIsInView) {
  const Handle<Node> row = Build(R"(<node name="Window" size="300"> <node name="Row" size="50">
      <MsgBoxAutoShowCtrl messageBox="Box" startPos="Start" showRect=".."/> <node name="Box" at="0 80"/> <node name="Start"/>
    </node> </node>)")
                               ->Require("Row");
  StepFrames();
  for (const float x : {0.f, 500.f, 160.f}) {
    row->SetLocalPosition({x, 0});
    row->Get<MsgBoxAutoShowCtrl>()->DoUpdate();
    StepSeconds(0.4f);
    EXPECT_EQ(row->Require("Box")->Scale().x, x == 500 ? 0 : 1);
  }
}

}  // namespace
