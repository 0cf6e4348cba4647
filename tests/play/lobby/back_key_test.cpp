// The back key over every dialog of the map and of a round does what the dialog's close button does, and only the bare
// map offers to quit.
#include <string>

#include <gtest/gtest.h>

#include "data/player/pdm.h"
#include "defs/power_groups.h"
#include "play/lobby/lobby_test.h"
#include "round_screen/round/round_screen.h"
#include "support/fake_user_service.h"
#include "ui/dialogs/level_up_dialog.h"
#include "ui/overlay/tip_manager.h"

namespace {

// A path to tap, and the dialog which that tap must bring up.
struct Opening {
  std::string tap;
  std::string dialog;
};

class BackKeyTest : public LobbyTest {
 protected:
  /// Presses the back key once, and gives a single press time to be told and the dialog time to close.
  void PressBack() {
    Game().PressKey(Key::Back);
    Game().Step(kSettleSeconds);
  }

  // Needs the screen that holds the tap to be up already. One press must do exactly one thing: a
  // key that closed the dialog and was then passed on would show as QuitUI.
  void ExpectClosesAlone(const Opening& opening) {
    SCOPED_TRACE(opening.dialog);
    Game().Tap(opening.tap);
    Arrive(opening.dialog);
    PressBack();
    EXPECT_FALSE(Game().Has(opening.dialog));
    EXPECT_FALSE(Game().Has("QuitUI")) << "the key went on to what lies beneath the dialog";
  }
};

TEST_F(BackKeyTest, ClosesEachDialogOfTheMapWithoutOfferingToQuit) {
  StartAtMap();
  for (const Opening& opening : {Opening{"TopBar/**/Set", "GameSetUI"},
                                 {"Bottom/Quest", "QuestUI"},
                                 {"Bottom/Activities", "RankUI"},
                                 {"Bottom/AdEarn", "AdEarnUI"},
                                 {"TopBar/Coin/**/Plus", "GameChargeUI"},
                                 {"TopBar/**/Profile", "ProfileUI"}}) {
    ExpectClosesAlone(opening);
    EXPECT_TRUE(Game().Has("LevelMapUI"));
  }

  // Two layers deep: the first press closes only the rules and leaves the bet screen, the second
  // closes the bet screen and leads back to the map.
  OpenBet();
  ExpectClosesAlone({"BetSelectUI/**/RulerButton", "BingoRuler"});
  EXPECT_TRUE(Game().Has("BetSelectUI"));
  PressBack();
  EXPECT_FALSE(Game().Has("BetSelectUI"));
  Arrive("LevelMapUI");
  EXPECT_FALSE(Game().Has("QuitUI"));
}

TEST_F(BackKeyTest, TheOverlaysPopupsAnswerAsTheirOwnWayOut) {
  StartAtMap();
  // Each callback appends its own word, so the final text shows which ran, how often and in what
  // order. A popup that answered twice, or with yes as well as no, would make it longer.
  std::string answers;
  TipUIManagerCtrl::I().ShowRewardTip("A gift", {ToolsItem::Get(ItemType::Diamond, 5)},
                                      [&] { answers += "collected "; });
  Arrive("RewadTip");
  PressBack();
  TipUIManagerCtrl::I().ShowAskWindow(
      "Sure?", "Really?", [&] { answers += "yes "; }, [&] { answers += "no "; });
  Arrive("ErrorTip");
  PressBack();
  // Time for a late second answer to arrive before the text is compared.
  Game().Step(kSettleSeconds);
  EXPECT_EQ(answers, "collected no ");
  EXPECT_FALSE(Game().Has("RewadTip") || Game().Has("ErrorTip") || Game().Has("QuitUI"));
}

TEST_F(BackKeyTest, ADialogWhoseWayOutIsLockedForAMomentHoldsTheKey) {
  Driver& game = StartAtMap();
  bool isClosed = false;
  PlayerLevelUpUICtrl::ShowPlayerLevelUpUI(2, {ToolsItem::Get(ItemType::Coin, 100)}, [&] { isClosed = true; });
  // The press follows as soon as the dialog exists, while its way out is still locked. Half a
  // second later the dialog must still be open and the map untouched; after one second more, 1.5
  // in all, the next press closes it.
  game.Wait("PlayerLevelUpUI");
  game.PressKey(Key::Back);
  game.Step(0.5);
  EXPECT_FALSE(game.Has("QuitUI"));
  EXPECT_TRUE(game.Has("PlayerLevelUpUI"));

  game.Step(1);
  PressBack();
  EXPECT_TRUE(isClosed);
  EXPECT_FALSE(game.Has("PlayerLevelUpUI") || game.Has("QuitUI"));
}

TEST_F(BackKeyTest, AWaitSpinnerHoldsTheKeyUntilItGoes) {
  FakeUserService service;
  // The ranking request gets no answer, which keeps the spinner up long enough for the two presses
  // below.
  service.Misbehave("GetRankTop", {.hangs = true});
  StartAtMap({.settings = service.Settings()});
  Game().Allow("conect server successful");
  Game().Step(kSettleSeconds);
  Game().Tap("Bottom/Activities");
  Game().Wait("TipManagerUI/Loading/Picture");
  PressBack();
  PressBack();
  EXPECT_FALSE(Game().Has("QuitUI")) << "the key went to the map beneath the spinner";
  EXPECT_TRUE(Game().Has("RankUI"));

  // Once the spinner has gone by itself, the same key reaches the ranking dialog again and closes
  // it.
  Game().WaitGone("TipManagerUI/Loading/Picture");
  PressBack();
  EXPECT_FALSE(Game().Has("RankUI"));
  EXPECT_FALSE(Game().Has("QuitUI"));
  // The service is a local of this test and is destroyed before the fixture's teardown, so the
  // game that was started with its settings is stopped first.
  Stop();
}

TEST_F(BackKeyTest, OnTheBareMapOnePressOffersToQuitAndTheNextTakesTheOfferBack) {
  Driver& game = StartAtMap();
  // No step between the two presses, so the game sees them as a double press and offers nothing.
  game.PressKey(Key::Back);
  game.PressKey(Key::Back);
  game.Step(kSettleSeconds);
  EXPECT_FALSE(game.Has("QuitUI")) << "a double press is no request";

  PressBack();
  ASSERT_TRUE(game.Has("QuitUI"));
  // Over the offer the key means no: the dialog closes and the game runs on.
  PressBack();
  EXPECT_FALSE(game.Has("QuitUI"));
  EXPECT_FALSE(game.HasQuit());

  PressBack();
  // If both presses counted, the first would close the dialog and the second would open it again
  // from the bare map.
  game.PressKey(Key::Back);
  game.PressKey(Key::Back);
  game.Step(kSettleSeconds);
  EXPECT_FALSE(game.Has("QuitUI")) << "twice over the dialog closes it once";
  EXPECT_FALSE(game.HasQuit());
}

TEST_F(BackKeyTest, InARoundClosesItsDialogsAndLeavesTheRoundAlone) {
  StartAtMap();
  // Takes away exactly what is owned, so a count of 3 changes by -3 and ends at 0. With no powers
  // left, the tap on NoPower below leads to the store.
  for (const ItemType owned : BingoPCD::AllPowers) PDM::ChangePower({owned, -PDM::GetPowerCount(owned)});
  StartRound({.targets = {0}});
  for (const Opening& opening : {Opening{Bar("Menu"), "GameSetUI"}, {Bar("NoPower"), "GameChargeUI"}}) {
    ExpectClosesAlone(opening);
  }

  // Over the settings, the question whether to give up the round: the key answers it No, as its close would.
  TapBar("Menu");
  Arrive("GameSetUI");
  Game().Tap("GameSetUI/**/Lobby");
  Arrive("ErrorTip");
  // After this single press neither the question nor the settings it was asked from may be left.
  PressBack();
  EXPECT_FALSE(Game().Has("ErrorTip"));
  EXPECT_FALSE(Game().Has("GameSetUI"));

  SkipToEndState();
  TapBar("AddBall");
  Game().Wait("BuyAddBall");
  PressBack();
  EXPECT_FALSE(Game().Has("BuyAddBall"));
  // No dialog is open now, so this press must do nothing: the round's controller still exists and
  // no offer to quit appears.
  PressBack();
  EXPECT_TRUE(VesperQuillContentCtrl::Me()) << "the round is left only through its own buttons";
  EXPECT_FALSE(Game().Has("QuitUI"));
}

}  // namespace
