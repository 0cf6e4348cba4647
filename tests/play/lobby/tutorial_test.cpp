/*
 * Plays the tutorial through the driver as a player would, and checks which steps open, which
 * count as finished and what the player owns afterwards. The helpers build on one another: Answer
 * handles a single step, FollowToTheDaubs chains the first six, and FollowToTheFarewell carries on
 * from there to the final choice. Tests branch off at these points, and some start the game a
 * second time to see what the first run left behind.
 */
#include "framework/tutorial/tutorial.h"

#include "data/player/player_options.h"
#include "framework/screens/ui_manager.h"
#include "lobby/tutorial/step_numbers.h"
#include "platform/assets/assets.h"
#include "platform/ui/controls/button.h"
#include "play/lobby/lobby_test.h"

namespace {

bool IsFinished(int step) { return TouristGuideManager::GetTouristGuideState(step) == TouristGuideCode::FinishTorist; }

/// Its player is impatient, and taps everything twice.
class TutorialTest : public LobbyTest {
 protected:
  static constexpr double kReadSeconds = 1;
  static constexpr double kPlaybackSeconds = 90;

  // Returns only when the button is gone. Step 4 is answered several times in a row, and without
  // that last wait the next call could find the button it has just pressed.
  void Answer(int step, const std::string& button = "Next") {
    const std::string screen = "Step" + std::to_string(step);
    const std::string path = screen + "/**/" + button;
    Game().Wait(path);
    Game().Step(kReadSeconds);
    Shot(screen);
    DoubleTap(path);
    Game().WaitGone(path);
  }

  // The bet is 2 x 2 = 4 gems, so a double tap that paid twice would leave 92 instead of 96.
  void FollowToTheDaubs() {
    Start().PassLoading();
    Answer(1, "Yes");
    for (const int step : {2, 6, 3, 15, 14}) Answer(step);
    EXPECT_EQ(Gems(), 96) << "two cards at two gems, paid once";
  }

  void FollowToTheFarewell() {
    FollowToTheDaubs();
    for (int daub = 0; daub < 4; ++daub) Answer(4);
    Game().Wait("Step7");
    EXPECT_EQ(Bingos(), (std::vector{1, 0}));
    Answer(7);
    Game().Wait("Step8", kPlaybackSeconds);
    Answer(8);
  }

  // Matches on the start of the screen's name, so a step of any number counts.
  bool IsAnyStepOpen() {
    return std::ranges::any_of(Game().Tree("UIRoot"), [](const NodeReport& node) {
      return node.path.find("UIRoot/Step") != std::string::npos;
    });
  }
};

TEST_F(TutorialTest, ANewPlayersFirstVisitIsKept) {
  FollowToTheFarewell();
  Answer(11, "Lobby");
  Arrive("LevelMapUI");
  EXPECT_FALSE(IsAnyStepOpen());
  EXPECT_FALSE(Game().Has("SummaryUI"));
  EXPECT_EQ(GemsShown(), std::to_string(Gems()));
  EXPECT_GT(Gems(), 96);

  // Reads the live records at each call, once before the restart and once after it.
  const auto progress = [] {
    const PlayerGD& player = PlayerGD::r();
    return std::tuple(player.DiamonCount, player.CoinCount, player.PlayerLevel, player.NowXpCount, player.TaskInfo,
                      player.GetPowerCount(), player.TotalBingoCount, PlayerGOD::r().PlayBingoTimes);
  };
  const auto earned = progress();
  Start().Wait("LoadingUI");
  Game().WaitGone("LoadingUI");  // It would stay for as long as the terms wait to be accepted.
  Game().Step(kSettleSeconds);
  EXPECT_FALSE(IsAnyStepOpen());
  EXPECT_EQ(progress(), earned);
}

TEST_F(TutorialTest, PlayAgainLeadsToAnOrdinaryRound) {
  FollowToTheFarewell();
  Answer(11, "Continue");
  Arrive("BetSelectUI");
  Game().Tap("PlayNow");
  Arrive("TallowmereGameMain");
  Game().WaitUntil("the round to start", [] { return Engine().GameState() == BingoGameState::PlayIng; });
  Game().Step(kSettleSeconds);
  EXPECT_FALSE(IsAnyStepOpen());
}

TEST_F(TutorialTest, DecliningEndsItForGood) {
  Start().PassLoading();
  Answer(1, "No");
  Game().Tap("Level1");
  Arrive("BingoRuler");
  Dismiss("BingoRuler", "Page1/Close");
  Game().Step(kSettleSeconds);
  EXPECT_FALSE(IsAnyStepOpen());

  Game().Tap("PlayNow");
  Arrive("TallowmereGameMain");
  PlayOut();
  Arrive("SummaryUI");
  EXPECT_FALSE(IsAnyStepOpen());

  Start().PassLoading();
  Game().Step(kSettleSeconds);
  EXPECT_FALSE(IsAnyStepOpen());
}

TEST_F(TutorialTest, BrokenOffItStartsOverOnTheFirstPage) {
  FollowToTheDaubs();
  // Moves the saved page away from the first, so the check on Level1 below fails unless the
  // tutorial turns the map back.
  PlayerGOD::w().LevelMapLastPage = 2;
  Start().PassLoading();
  Answer(1, "Yes");
  Arrive("Step2");
  EXPECT_FALSE(IsFinished(TutorialStep::kBet));
  EXPECT_LT(glm::distance(Game().Center("Step2/Content/Next"), Game().Center("Level1")), 10);
}

TEST_F(TutorialTest, ThePointerGoesWithARoundThatRunsOutOfTime) {
  FollowToTheDaubs();
  // One daub short of the four that FollowToTheFarewell makes, which leaves step 4 open when time
  // runs out.
  for (int daub = 0; daub < 3; ++daub) Answer(4);
  Game().Wait("SummaryUI", kPlaybackSeconds);
  Game().Step();
  EXPECT_FALSE(Game().Has("Step4"));
  EXPECT_FALSE(IsFinished(TutorialStep::kDaubs));
}

TEST_F(TutorialTest, ClosingTheRulesBeforeTheGuideSpeaksGoesOnToTheBet) {
  Start().PassLoading();
  Answer(1, "Yes");
  Answer(2);
  Game().Wait("Page1/Close");
  Game().Require("Page1/Close")->Require<Button>()->Click();
  Answer(3);
  Arrive("Step15");
  EXPECT_FALSE(Game().Has("Step6"));
}

TEST_F(TutorialTest, AStepCanFinishByTimeOrByALaterPress) {
  Driver& game = Start();
  game.PassLoading();
  Assets::AddTestContent();
  UIManager::I().OpenUISync({"Tests/SelfFinishingSteps", "SelfFinishingSteps"});
  // One tap and 1.5 seconds must finish steps 21 and 22, while 23 holds out for the second tap.
  game.Tap(Vec2{10, 10});
  game.Step(1.5);
  EXPECT_TRUE(IsFinished(21) && IsFinished(22));
  EXPECT_FALSE(IsFinished(23));
  game.Tap(Vec2{10, 10});
  EXPECT_TRUE(IsFinished(23));
}

}  // namespace
