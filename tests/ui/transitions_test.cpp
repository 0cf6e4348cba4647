/*
 * Checks how parts of the UI appear and disappear: swaps made of several transitions, a message
 * box tied to its owner's visibility, a change of screens and the rescaling of a tree. Most tests
 * look once in the middle of the movement and once after it, since the order of events matters as
 * much as the end state.
 */
#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "platform/ui/graphics/canvas.h"
#include "ui/transitions/message_box_auto_show.h"
#include "ui/transitions/object_scale.h"
#include "ui/transitions/show_hide.h"
#include "ui/transitions/ui_functions.h"
#include "ui/ui_test.h"

using namespace ShowHideSwaperExtention;

namespace {

class TransitionsTest : public UiTest {
 protected:
  // The fade takes 0.3 s and the slide keeps its default, which is longer. The attributes go into
  // the opening tag as they are.
  static Handle<Node> Board(const std::string& attributes = "") {
    return Build(R"(<node name="Board" size="200" )" + attributes + R"(>
                      <CanvasGroup/> <ShowHideSwapSet/> <UIAlphaSwaper UseTime="0.3"/> <UIPositionSwaper AniDir="ToBig"/>
                    </node>)",
                 At(""));
  }
};

TEST_F(TransitionsTest, AHideEndsWithItsSlowestTransition) {
  const Handle<Node> board = Board();
  // Lets the components start first. A later test covers a request made before that.
  StepFrames();
  bool isDone = false;
  ShowHideSwap(board, false, [&] { isDone = true; });
  StepSeconds(0.4f);
  EXPECT_EQ(board->Get<CanvasGroup>()->Alpha(), 0);
  // The fade is over but the slide is not, so the node must stay active and the callback must
  // wait.
  EXPECT_TRUE(board->IsActive() && !isDone);
  StepSeconds(0.2f);
  EXPECT_TRUE(!board->IsActive() && isDone);
  // Half the stage width of 1334 is 667, and the board moves on by its own width of 200.
  EXPECT_EQ(board->LocalPosition(), Vec2(-200 - 667, 0));
}

TEST_F(TransitionsTest, AShowTakesOverFromAHideUnderWay) {
  const Handle<Node> board = Board();
  StepFrames();
  ShowHideSwap(board, false);
  StepSeconds(0.2f);
  ShowHideSwap(board, true);
  StepSeconds(1);
  // The hide that was cut short must not switch the node off when its time would have come.
  EXPECT_TRUE(board->IsActive() && ShowHideSwapIsShow(board));
  EXPECT_EQ(board->LocalPosition(), Vec2());
}

TEST_F(TransitionsTest, AShowBeforeTheStartWaitsForIt) {
  const Handle<Node> board = Board(R"(active="false")");
  // Sets the hidden state without a transition, so that the show has somewhere to start from.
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
  // The pose comes from Away, whose path is relative to Menu.
  EXPECT_EQ(menu->WorldPosition(), Vec2(50, 60));
  EXPECT_EQ(menu->Scale(), Vec2(0.5f));
}

TEST_F(TransitionsTest, AMessageBoxShowsWhileItsOwnerIsInView) {
  const Handle<Node> row = Build(R"(<node name="Window" size="300"> <node name="Row" size="50">
      <MsgBoxAutoShowCtrl messageBox="Box" startPos="Start" showRect=".."/> <node name="Box" at="0 80"/> <node name="Start"/>
    </node> </node>)")
                               ->Require("Row");
  StepFrames();
  // The window reaches from -150 to 150. At 160 the row's centre is outside, but its left edge at
  // 135 is still inside, and that is enough to show the box. At 500 nothing overlaps.
  for (const float x : {0.f, 500.f, 160.f}) {
    row->SetLocalPosition({x, 0});
    row->Get<MsgBoxAutoShowCtrl>()->DoUpdate();
    StepSeconds(0.4f);
    EXPECT_EQ(row->Require("Box")->Scale().x, x == 500 ? 0 : 1);
  }
}

TEST_F(TransitionsTest, AScreenSlidesInBeforeTheOldOneCloses) {
  const UITypeDefine& screens = UITypeDefine::I();
  UIManager::I().OpenUISync(screens.QuitUI);
  Handle<Node> arrived;
  UICF::HoriAniOpenUI(screens.GameRateUI, [&](const Handle<Node>& screen) { arrived = screen; }, {screens.QuitUI});
  StepSeconds(0.3f);
  EXPECT_GT(UIManager::I().GetUI(screens.GameRateUI)->LocalPosition().x, 0);
  // Both screens exist during the slide. The old one closes only after the new one has arrived, so
  // there is no gap between them.
  EXPECT_TRUE(UIManager::I().GetUI(screens.QuitUI) && !arrived);
  StepSeconds(kSettleSeconds);
  EXPECT_EQ(arrived->LocalPosition(), Vec2());
  EXPECT_FALSE(UIManager::I().GetUI(screens.QuitUI));
}

TEST_F(TransitionsTest, ResizingATreeScalesAFillingChildOnce) {
  const Handle<Node> tree =
      Build(R"(<node name="Tree" size="100"> <UIObjScaleCtrl/> <node name="Fill" fill="true"/> </node>)");
  tree->Get<UIObjScaleCtrl>()->DoScale(3);
  StepFrames();
  tree->Get<UIObjScaleCtrl>()->DoScale(2);
  // The second scale counts from the original size of 100, giving 200 and not 600. The child
  // already follows its parent, so scaling it as well would give 400.
  EXPECT_EQ(tree->Require("Fill")->Size(), Vec2(200));
}

}  // namespace
