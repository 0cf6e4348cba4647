/*
 * Opens screens through their controllers rather than by the player's usual taps, and checks that
 * they answer, find their controls and pay out. The screens are opened over a running map, which
 * every test starts first.
 */
#include "framework/screens/ui_manager.h"
#include "lobby/dormant/crop_upgrade.h"
#include "lobby/dormant/idle_farm.h"
#include "lobby/dormant/new_theme_popup.h"
#include "lobby/map/level_map.h"
#include "play/lobby/lobby_test.h"

namespace {

using DormantScreensTest = LobbyTest;

TEST_F(DormantScreensTest, TheNewThemePopupAnswersOnceAndPutsTheLevelBack) {
  StartAtMap();
  OpenBet();
  for (const auto& [button, answer] : {std::pair{"Later", false}, {"Close", false}, {"PlayNow", true}}) {
    SCOPED_TRACE(button);
    std::vector<bool> answers;
    // Level 4 is in force while the popup is open, and level 1 must be back once it has closed,
    // whichever button was used.
    NewThemeOpenUICtrl::Show(1, 4, [&](bool isPlayNow) { answers.push_back(isPlayNow); });
    Arrive("NewThemeOpenUI");
    EXPECT_EQ(ClassicBingoEngine::LevelConfig().Level, 4);
    Shot("new-theme");

    DoubleTap(std::string("NewThemeOpenUI/Content/") + button);
    Game().Step(kSettleSeconds);
    // Comparing the whole list also catches a second answer from the double tap.
    EXPECT_EQ(answers, std::vector{answer});
    EXPECT_EQ(ClassicBingoEngine::LevelConfig().Level, 1);
  }
}

TEST_F(DormantScreensTest, TheBindingsFindTheirControls) {
  Driver& game = StartAtMap();
  EXPECT_TRUE(UIManager::I().OpenUISync(UITypeDefine::I().DailyBounsUI));

  const Handle<Node> crops = UIManager::I().OpenUISync(VQPUI::I().CropUpgradeUI);
  // Builds the item's bindings on a real node of the opened layout, so a control missing there
  // shows up here.
  CropUpgradeUICtrl_Base::CropItem_IC(crops->Require("Content/CropItem"))
      .InitUIEvent(*crops->Require<CropUpgradeUICtrl_Base>());

  const Handle<Node> farm = UIManager::I().OpenUISync({"BingoTemp/Prefab/UI/IdleFarmUI", "IdleFarmUI"});
  EXPECT_NO_THROW(IdleFarmUICtrl_Base::CropItem_IC(farm->Require("FarmCrops/CropItem0")));
  game.Step(kSettleSeconds);
}

TEST_F(DormantScreensTest, TheMadeUpSummaryPaysOut) {
  Driver& game = StartAtMap();
  LevelMapUICtrl::I()->TestSummary(game.Require("Level1"));
  Arrive("SummaryUI");
  // A new player has 100 gems, so anything above that came from the summary.
  EXPECT_GT(Gems(), 100);
}

}  // namespace
