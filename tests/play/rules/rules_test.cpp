/*
 * Opens the rules dialog from the map for a chosen level and checks its pages. A classic level
 * shows gifts and patterns, while a themed one plays a demo round of its own. The tests turn pages
 * by drag or button, compare places in world space, and follow the demo's engine beyond the
 * closing of the dialog.
 */
#include "defs/screens.h"
#include "framework/messages/message_bus.h"
#include "framework/screens/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/layout/component_table.h"
#include "play/play_test.h"
#include "round_engine/config/levels.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_screen/cards/room_card_views.h"
#include "round_screen/rules/rules_demo.h"

namespace {

constexpr int kClassicLevel = 1;
constexpr int kPyramidLevel = 3;

class RulesTest : public PlayTest {
 protected:
  Driver& OpenRules(int level, DriverOptions options = {}) {
    Driver& game = StartAtMap(std::move(options));
    Assets::AddTestContent();
    ComponentTable::Current().Add<SpecialBingoPanelCtrl>("SpecialBingoPanelCtrl");
    // A copy, so that the plain test room replaces the level's panel without changing the shared
    // level table.
    GameLevelConfig config = *VQPCD::GetBigLevelConfig(level);
    config.PanelPath = "PlainRoom";
    ClassicBingoEngine::SetLevelConfig(config);
    UIManager::I().OpenUI(VQPUI::I().BingoRuler);
    game.Wait("Page1/Close");
    game.Step(0.5);
    return game;
  }
};

TEST_F(RulesTest, AClassicLevelHasGiftsThenPatternsAndNoDemo) {
  Driver& game = OpenRules(kClassicLevel);
  EXPECT_EQ(game.Text("Page1/PageInfo"), "1 / 2");
  EXPECT_TRUE(game.Has("Page1/Contaner/GiftRuler"));

  game.Drag({1000, 400}, {300, 400});
  game.Step(1);
  EXPECT_EQ(game.Text("Page2/PageInfo"), "2 / 2");
  EXPECT_TRUE(game.Has("Page2/Contaner/ClassRuler"));
  EXPECT_FALSE(VesperQuillRuleUICtrl::I());

  game.Tap("Page2/Close");
  game.WaitGone("BingoRuler", 1);
}

TEST_F(RulesTest, TheOtherPageAndItsCloseButtonAreOutOfSightHoweverWideTheWindow) {
  for (const PixelSize size : {PixelSize{1334, 750}, {2400, 1080}, {2800, 1000}, {1024, 768}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Driver& game = OpenRules(kClassicLevel, {.size = size});
    const Rect window = game.Require("BingoRuler/Backdrop")->WorldRect();
    // No overlap with the backdrop means that the page lies wholly outside the window. The sizes
    // run from nearly square to very wide, where a neighbouring page would show first.
    EXPECT_TRUE(game.Require("Pages/Page2")->WorldRect().Intersection(window).IsEmpty());
    game.Tap("BingoRuler/**/Next");
    game.Step(1);
    EXPECT_TRUE(game.Require("Pages/Page1")->WorldRect().Intersection(window).IsEmpty());
    EXPECT_TRUE(game.Require("Page1/Close")->WorldRect().Intersection(window).IsEmpty());
    EXPECT_FALSE(game.Require("Pages/Page2")->WorldRect().Intersection(window).IsEmpty());
  }
}

TEST_F(RulesTest, ARoomsDemoWinsSilentlyAndStartsOverOnce) {
  Driver& game = OpenRules(kPyramidLevel);
  EXPECT_EQ(game.Text("RulerTitle"), "GOLDEN DUNES");
  game.Drag({1000, 400}, {300, 400});
  game.Step(1);
  // Drops the sounds made so far, so the check below sees those of the demo alone.
  game.TakeSounds();

  // The handle turns empty when the card is destroyed, which marks the start of the next run.
  const Handle<Node> firstCard = game.Require("PanelContaner/Card0");
  game.Wait("Card0/TempContaner/BingoEffect");
  game.WaitUntil(
      "the next run", [&] { return !firstCard; }, 3);
  // A further finish message just after the restart must not deal a second card beside the new
  // one.
  MessageManger::SendMessage(BingoGameEvent::RuleFinish);
  game.Step(3);
  EXPECT_EQ(game.Require("PanelContaner")->ChildCount(), 1);
  EXPECT_TRUE(game.TakeSounds().started.empty());

  // Closing in mid-run leaves nothing behind that goes on daubing.
  const std::shared_ptr<BingoEngine> engine = VesperQuillRuleUICtrl::I()->Engine;
  game.Tap("Page2/Close");
  game.WaitGone("BingoRuler", 1);
  const std::size_t called = engine->CalledNumbers().size();
  game.Step(5);
  EXPECT_EQ(engine->CalledNumbers().size(), called);
}

}  // namespace
