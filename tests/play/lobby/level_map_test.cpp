/*
 * Tests the level map: locked levels, turning pages, the tune, the player's name, the request for
 * a rating, quitting and the free bonus. Waits of hours are passed by moving the game's clock,
 * while Step plays real frames so that animations and countdowns catch up. Calling StartAtMap a
 * second time within a test starts the game again on the same player, which is how the tests see
 * what was saved.
 */
#include "lobby/map/level_map.h"

#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "play/lobby/lobby_test.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr double kHour = 3600;

class LevelMapTest : public LobbyTest {
 protected:
  // Pages lie side by side, so the horizontal centre alone tells whether a level's page is in
  // view.
  bool IsOnScreen(const std::string& path) {
    const float x = Game().Center(path).x;
    return x > 0 && x < Screen::kDesignSize.width;
  }

  auto TunesPlaying() {
    return std::ranges::count_if(Game().TakeSounds().playing,
                                 [](const auto& sound) { return sound.ends_with("/bgm"); });
  }
};

TEST_F(LevelMapTest, ALockedLevelOpensOnlyWithTheOpenAllSwitch) {
  Driver& game = StartAtMap();
  EXPECT_FALSE(game.Has("Level2/LockPart"));
  // Map level 4 asks for player level 3. The space after the digit keeps a number such as 30 from
  // matching.
  EXPECT_THAT(game.Text("Level4/LockPart/UnlockTip"), HasSubstr("3 "));
  game.Tap("Level4");
  game.Step(kSettleSeconds);
  EXPECT_FALSE(game.Has("BetSelectUI"));

  StartAtMap({.settings = {"isOpenLevel=true"}});
  Game().Tap("Dot2");
  Game().Step(kSettleSeconds);
  // The lock is still drawn with the switch on, yet the level opens.
  EXPECT_TRUE(Game().Has("Level7/LockPart"));
  OpenBet(7);
  EXPECT_EQ(ClassicBingoEngine::LevelConfig().Level, 7);
  EXPECT_FALSE(Game().Has("LevelMapUI"));
}

TEST_F(LevelMapTest, PagesTurnByDragArrowAndDotAndTheLastIsRemembered) {
  Driver& game = StartAtMap();
  EXPECT_FALSE(game.Has("Previous"));
  // Dragging left turns to the next page. The drag begins and ends on level buttons, so one taken
  // for a tap would open the bet screen.
  game.Drag(game.Center("Level2"), game.Center("Level1"));
  game.Step(kSettleSeconds);
  EXPECT_TRUE(IsOnScreen("Level7"));
  EXPECT_FALSE(game.Has("BetSelectUI")) << "a drag is no tap";

  game.Tap("Dot5");
  game.Step(kSettleSeconds);
  EXPECT_TRUE(IsOnScreen("Level30"));
  EXPECT_FALSE(game.Has("GameLevelList/Next"));

  // From the fifth page, which ends with level 30, back to the fourth, which begins with 19. The
  // game starts again with no settling in between, so the page must be remembered without waiting
  // for the turn to finish.
  game.Tap("Previous");
  StartAtMap();
  EXPECT_TRUE(IsOnScreen("Level19"));
  EXPECT_TRUE(Game().Has("Dot4/On"));
}

TEST_F(LevelMapTest, TheTunePlaysOnceAndStopsForTheRound) {
  StartAtMap().Step(kSettleSeconds);
  ReopenMap();
  ReopenMap();
  EXPECT_EQ(TunesPlaying(), 1);

  OpenBet();
  Game().Tap("PlayNow");
  Arrive("TallowmereGameMain");
  EXPECT_EQ(TunesPlaying(), 0);
}

TEST_F(LevelMapTest, ANewPlayerIsGivenANameThatLasts) {
  StartAtMap();
  const std::string name = PlayerData::r().Name;
  EXPECT_THAT(name, MatchesRegex("G_[0-9]{6}"));
  // Another seed would give another name if one were drawn again, so the same name means it was
  // saved.
  StartAtMap({.seed = 2});
  EXPECT_EQ(PlayerData::r().Name, name);
}

TEST_F(LevelMapTest, AsksForARatingFromLevelThreeAfterThreeDaysUntilAnswered) {
  const auto isAsked = [this](int level) {
    PlayerGD::w().PlayerLevel = level;
    ReopenMap();
    return Game().Has("RateGameUI");
  };
  // Both conditions are tried alone: level 3 after 71 hours is too early, and level 2 after the
  // full 72 is too low.
  StartAtMap().AdvanceClock(71 * kHour);
  EXPECT_FALSE(isAsked(3));
  Game().AdvanceClock(kHour);
  EXPECT_FALSE(isAsked(2));

  // The rest of the start tasks wait behind the dialog.
  OpenBet();
  PlayerGD::w().PlayerLevel = 3;
  // Queues a second start task, so that closing the bet screen has both the rating and the bet
  // screen to open. The rating comes first, and the bet screen follows only after it is answered.
  LevelMapUICtrl::SetAutoOpenBetUI(true);
  CloseBet();
  Game().Step(kSettleSeconds);
  ASSERT_TRUE(Game().Has("RateGameUI"));
  EXPECT_FALSE(Game().Has("BetSelectUI"));
  Dismiss("RateGameUI", "No");
  Arrive("BetSelectUI");

  // An answer of No counts too: coming back to the map does not ask again.
  CloseBet();
  EXPECT_FALSE(Game().Has("RateGameUI"));
}

TEST_F(LevelMapTest, TheBackKeyOffersToQuitOnTheMapOnly) {
  Driver& game = StartAtMap();
  OpenBet();
  game.PressKey(Key::Back);
  Arrive("LevelMapUI");
  EXPECT_FALSE(game.Has("QuitUI"));

  game.PressKey(Key::Back);
  Arrive("QuitUI");
  game.Tap("QuitUI/**/Yes");
  game.Step(kSettleSeconds);
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(LevelMapTest, TheMapTakesPressesWhileTheCloudsPart) {
  Driver& game = StartAtMap();
  OpenBet();
  game.PressKey(Key::Back);
  game.Wait("LevelMapUI");
  // The returned path ends in the button itself, so the clouds did not take the press.
  EXPECT_THAT(game.Tap("GameLevelList/Next"), EndsWith("GameLevelList/Next"));
}

TEST_F(LevelMapTest, TheFreeBonusIsPaidOnceEveryThreeHours) {
  Driver& game = StartAtMap();
  // One minute short of three hours: the tap pays nothing, and the countdown has only seconds left
  // to show.
  game.AdvanceClock(3 * kHour - 60);
  game.Tap("Bottom/Collect");
  game.Step(1.1);
  EXPECT_EQ(Gems(), 100);
  EXPECT_THAT(game.Text("Collect/Time"), MatchesRegex("00:00:[0-9]{2}"));

  game.Wait("Collect/Ready", 61);
  EXPECT_EQ(game.Text("Collect/Ready/Gift/Count"), "+12");
  // Two taps, one payment: 100 + 12 = 112, and a fresh wait of three hours begins.
  DoubleTap("Bottom/Collect");
  game.Step(kSettleSeconds);
  EXPECT_THAT(game.Text("Collect/Time"), MatchesRegex("02:59:5[0-9]"));
  EXPECT_EQ(GemsShown(), "112");
  EXPECT_THAT(game.TakeSounds().started, testing::Contains(EndsWith("/hour_bonus")));

  // The wait goes on while the game is closed: the bonus falls due between 17:59 and 18:01, and
  // starting again neither pays it nor resets it.
  EXPECT_FALSE(StartAtMap({.clock = "2026-03-04T17:59:00"}).Has("Collect/Ready"));
  EXPECT_EQ(Gems(), 112);
  EXPECT_TRUE(StartAtMap({.clock = "2026-03-04T18:01:00"}).Has("Collect/Ready"));
}

TEST_F(LevelMapTest, TheUnlockTipNamesTheLevelNeeded) {
  Driver& game = StartAtMap();
  // The tip names the player level, one below the map level: 5 needs 4.
  LevelMapUICtrl::I()->ShowUnlockTip(5);
  game.Step(kSettleSeconds);
  EXPECT_THAT(game.Text("Content/UnlockTip/Content/TipText"), HasSubstr("Unlock at level 4 "));
  Shot("unlock-tip");
  Dismiss("Content/UnlockTip", "Close");
}

}  // namespace
