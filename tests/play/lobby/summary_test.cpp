/*
 * Checks the summary after a round: its playback, its payout and the ways out of it. Begin
 * prepares the game, and FinishRoundWith replaces what the round has counted by a given tally,
 * notes the coins and gems, and ends the round. The tests then watch to the end, skip, quit or
 * leave, and compare the save with the noted amounts. That way a payment that is missing and one
 * made twice both show up.
 */
#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/screens.h"
#include "drive/node_report.h"
#include "framework/messages/message_bus.h"
#include "framework/screens/ui_manager.h"
#include "lobby/quests/quest_manager.h"
#include "platform/animation/animation.h"
#include "platform/ui/controls/button.h"
#include "play/round/round_play_test.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_screen/round/round_screen.h"
#include "support/fake_user_service.h"
#include "ui/overlay/tip_manager.h"
#include "ui/text/number_format.h"

namespace {

using enum ItemType;
using Tally = std::vector<ToolsItem>;

// The longest time to wait for the playback; a wait ends as soon as its node is there.
constexpr double kPlaybackSeconds = 90;
constexpr char kSkip[] = "SummaryUI/**/SkipButton";
constexpr char kContinue[] = "SummaryUI/**/ContiuneButton";
constexpr char kLobby[] = "SummaryUI/TopBar/Back";

/// Pays 600 coins and, at a bet of one, 5 gems. It does not reach the next level.
const Tally kModestWin{{CoinTool, 2}, {DiamondTool, 3}, {Bingo, 2}};

class SummaryTest : public RoundPlayTest {
 protected:
  void Begin(DriverOptions options = {}) {
    StartAtMap(std::move(options));
    // Keeps ads out of the way between rounds. The test about ads starts at the map without Begin
    // for this reason.
    PlayerGD::w().IsBuyRemoveAd = true;
    MessageManger::AddEvent(this, ProjectMessage::SummaryFinish, [this] { ++summariesFinished_; });
  }

  /// Ends a round that has counted just this, and stops in the summary's first frames.
  void FinishRoundWith(const Tally& tally, const RoundSetup& setup = {}) {
    // A test that needs no options can call this first. In later rounds the running game is kept,
    // and with it the puzzle pieces and the counts of earlier rounds.
    if (!IsStarted()) Begin();
    StartRound(setup);
    // Without this, whatever the round collected from its start would be paid on top of the tally.
    Engine().ClearnNRR();
    for (const ToolsItem& item : tally) Engine().AddNRR(item.Type, item.Count);
    // Noted after the round has started and before it ends, so a change made by the start is left
    // out and the payout is not.
    coins_ = PlayerGD::r().CoinCount;
    gems_ = PlayerGD::r().DiamonCount;
    Round().DoGameOver(GameOverKind::GO_Player);
    LeaveRound();
  }

  void WatchToTheEnd() {
    // The Continue button marks the end of the playback. The extra time lets the last movements
    // finish before anything is read.
    Game().Wait(kContinue, kPlaybackSeconds);
    Game().Step(1.5);
  }

  /// Waits for the screen, and for the clouds to part.
  void ArriveAt(const std::string& screen) {
    Game().Wait(screen);
    Game().Step(2);
    EXPECT_FALSE(Game().Has("SummaryUI"));
  }

  static void CloseBetScreen() {
    UIManager::I().Close(VQPUI::I().BingoRuler, /*isDestroy=*/true);
    UIManager::I().Close(VQPUI::I().BetSelectUI, /*isDestroy=*/true);
  }

  void ExpectModestWinPaidOnce() {
    // Holds for kModestWin at a bet of one. A test that adds coins by other means must add them to
    // coins_ too.
    EXPECT_EQ(PlayerGD::r().CoinCount, coins_ + 600);
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems_ + 5);
  }

  void ExpectTopBarShowsTheSave() {
    EXPECT_EQ(Game().Text("TopBar/Coin/Value"), NumberExtention::ToMoneyStr(PlayerGD::r().CoinCount));
    EXPECT_EQ(Game().Text("TopBar/Diamond/Value"), NumberExtention::ToMoneyStr(PlayerGD::r().DiamonCount));
    EXPECT_EQ(Game().Text("TopBar/Power/Value"), NumberExtention::ToMoneyStr(PlayerGD::r().GetPowerCount()));
  }

  void ExpectCountersShowTheWinnings() {
    for (const ItemType kind : SummaryItemTypes) {
      // The counters shorten with ToKMBStr, unlike the top bar, which uses ToMoneyStr, so the two
      // may write the same amount differently.
      EXPECT_EQ(Game().Text("RewadItems/" + std::string(EnumName(kind)) + "/Count"),
                NumberExtention::ToKMBStr(Engine().GetNRR(kind)));
    }
  }

  /// Whether the counter's icon keeps time with icons landing on it.
  bool IconBeats(ItemType kind) {
    return Game().Require("RewadItems/" + std::string(EnumName(kind)) + "/Icon")->Get<Animation>()->IsPlaying("Gather");
  }

  int CoversShown() {
    // Each piece still to be won has an active cover, so a puzzle of 6 with 2 pieces won shows 4.
    const auto covers = Game().Require("CollectContaner")->Child(0)->Children();
    return static_cast<int>(std::ranges::count_if(covers, [](const auto& cover) { return cover->IsActive(); }));
  }

  std::int64_t coins_ = 0;
  std::int64_t gems_ = 0;
  int summariesFinished_ = 0;
};

TEST_F(SummaryTest, PlaysEveryStepInOrderAndEndsAtTheSavedAmounts) {
  Begin();
  PlayerGD::w().PlayerLevel = 40;
  const Tally everything{{GiftBoxType::Box2, 1}, {Coin, 150},       {XpTool, 1}, {MarkNumber, 14},
                         {CoinTool, 2},          {DiamondTool, 3},  {Bingo, 2},  {Power, 2},
                         {DoubleXp, 1},          {DoubleAllWin, 1}, {Puzzle, 2}};
  FinishRoundWith(everything, {.bet = 2});
  EXPECT_EQ(Game().Text("Result/Won/Headline"), "2 BINGOS!");
  EXPECT_FALSE(Game().Has(kLobby));

  for (const std::string step : {"BoxReward", "XpToolsReward", "MarkReward", "CoinToolReward", "DiamonToolReward",
                                 "BingoReward", "PowerReward", "DoubleXpRewad", "DoubleAllRewad", "PuzzleReward"}) {
    // Waiting for the steps one after another also checks their order: a step that had come and
    // gone before its turn would not be found within the 5 seconds.
    Game().Wait("RewardInfoItems/" + step, 5);
    Game().Step(1.4);
    Shot("summary-" + step);
    // Seven coins land 0.2 s apart, and the icon beats from the first of them to the last.
    if (step == "CoinToolReward") {
      // Seven coins have six gaps of 0.2 s, so the beat lasts about 1.2 s. It is looked at 1.7 s
      // after the step appeared, and again 1.2 s later, when the last coin has landed.
      Game().Step(0.3);
      EXPECT_TRUE(IconBeats(Coin));
      Game().Step(1.2);
      EXPECT_FALSE(IconBeats(Coin));
    }
  }
  EXPECT_EQ(Game().Text("PuzzleReward/RewardCount"), "x 2");
  WatchToTheEnd();
  Shot("summary-end");
  ExpectCountersShowTheWinnings();
  ExpectTopBarShowsTheSave();
  for (const ItemType kind : SummaryItemTypes) EXPECT_FALSE(IconBeats(kind)) << EnumName(kind);
  EXPECT_EQ(CoversShown(), 6 - ClassicBingoEngine::PuzzleDeatil()->GetCount);
  EXPECT_FALSE(Game().Has(kSkip));
}

TEST_F(SummaryTest, EveryPictureStaysInsideItsColumnAsItCheers) {
  Begin();
  PlayerGD::w().PlayerLevel = 40;
  FinishRoundWith({{XpTool, 1},
                   {MarkNumber, 14},
                   {CoinTool, 2},
                   {DiamondTool, 3},
                   {Bingo, 2},
                   {Power, 2},
                   {DoubleXp, 1},
                   {DoubleAllWin, 1},
                   {Puzzle, 2}});
  const Rect column = Game().Require("RewardInfoPart")->WorldRect();
  int framesSeen = 0;
  // Looks at every frame, counted as a thirtieth of a second, until Continue appears or 40 seconds
  // have passed.
  for (double seconds = 0; seconds < 40 && !Game().Has(kContinue); seconds += 1.0 / 30) {
    Game().Step();
    for (const NodeReport& node : Game().Tree("RewardInfoPart")) {
      if (!node.path.ends_with("/Figure")) continue;
      // Several steps have a node called Figure, so the picture is fetched by its id.
      const Rect picture = Game().Require("@" + std::to_string(node.id))->WorldRect();
      // Sliding in and out, a step passes the column's lower edge on purpose.
      if (picture.min.y < column.min.y) continue;
      ++framesSeen;
      EXPECT_GE(picture.min.x, column.min.x) << node.path;
      EXPECT_LE(picture.max.x, column.max.x) << node.path;
    }
  }
  // If every picture had been passed over, the loop would have compared nothing and the test would
  // still succeed.
  EXPECT_GT(framesSeen, 0);
}

TEST_F(SummaryTest, ARoundWithoutWinningsShowsEachSizeOfPuzzleAndEnds) {
  for (const auto& [pieces, size] : {std::pair<int, PixelSize>{6, {1334, 750}}, {9, {1600, 720}}, {12, {1024, 768}}}) {
    Begin({.size = size});
    const auto puzzle = BingoPuzzleManager::I().GetPuzzleDetail(1);
    puzzle->ResetGet(pieces);
    puzzle->SetIsUsed({0, 4});
    // Set by hand to agree with the two pieces marked above. The covers left are then 4, 7 and 10
    // for the three sizes.
    puzzle->GetCount = 2;
    FinishRoundWith({});
    // Much shorter than kPlaybackSeconds, because without winnings there are no steps to wait for.
    Game().Wait(kContinue, 5.5);
    Game().Step(1);
    Shot("summary-empty-" + std::to_string(pieces));
    EXPECT_TRUE(Game().Has("Result/Played"));
    EXPECT_EQ(CoversShown(), pieces - 2);
  }
}

TEST_F(SummaryTest, ARoundWhoseSummaryCannotShowIsPaidOnTheWayToTheMap) {
  // With its layout damaged the summary cannot open, so the payout must not depend on that screen.
  // The player is paid, reaches the map and is told by a tip.
  Begin({.shipped = DamageShipped("BingoTemp/Prefab/UI/SummaryUI.xml", std::nullopt)});
  Game().Allow("SummaryUI");
  FinishRoundWith(kModestWin);
  Game().Wait("LevelMapUI");
  Game().Step(2);
  ExpectModestWinPaidOnce();
  ExpectTopBarShowsTheSave();
  EXPECT_EQ(Game().Text("ErrorTip/**/Title"), "Sorry");
  Game().Tap("ErrorTip/**/OK");
  Game().WaitGone("ErrorTip");
}

TEST_F(SummaryTest, EachGainComesToRestUnderItsOwnCounterOfTheTopBar) {
  const std::pair<std::string, std::string> stepsAndCounters[]{{"XpToolsReward", "TopBar/PlayerHeadPic/Level"},
                                                               {"CoinToolReward", "TopBar/Coin"},
                                                               {"DiamonToolReward", "TopBar/Diamond"},
                                                               {"PowerReward", "TopBar/Power"}};
  for (const PixelSize size : {PixelSize{1334, 750}, {2400, 1080}, {1024, 768}, {1600, 1200}}) {
    SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
    Begin({.size = size});
    FinishRoundWith({{XpTool, 1}, {CoinTool, 2}, {DiamondTool, 3}, {Power, 2}});
    for (const auto& [step, counter] : stepsAndCounters) {
      SCOPED_TRACE(step);
      Game().Wait("RewardInfoItems/" + step, 10);
      Game().Wait("TempObj/FlyTipText", 5);
      Rect rest;
      // Follows the text until it disappears, so rest ends up as the last place it was seen. The
      // wait above makes sure that the loop runs at least once; otherwise rest would stay unset.
      while (const Handle<Node> gain = Game().Find("TempObj/FlyTipText")) {
        rest = gain->WorldRect();
        Game().Step();
      }
      const Rect under = Game().Require("SummaryUI/" + counter)->WorldRect();
      EXPECT_GT(rest.Center().x, under.min.x);
      EXPECT_LT(rest.Center().x, under.max.x);
      // Here y grows upwards. The text must end below the counter, but by less than half its own
      // height: with a text 40 high and the counter's lower edge at 300, its top must lie above
      // 280 and at most at 300.
      EXPECT_LE(rest.max.y, under.min.y);
      EXPECT_GT(rest.max.y, under.min.y - rest.Height() / 2);
    }
  }
}

TEST_F(SummaryTest, SkipPaysOnceWheneverItIsPressed) {
  Begin();
  int rounds = 0;
  // The times spread the press over the playback, from its first second to well into it.
  for (const double seconds : {0.9, 2.2, 3.0, 6.0, 12.0}) {
    SCOPED_TRACE(seconds);
    FinishRoundWith(kModestWin);
    Game().Step(seconds);
    // The place is noted before the first tap, because the button may be gone when the second one
    // comes.
    const Vec2 skip = Game().Center(kSkip);
    Game().Tap(skip);
    Game().Tap(skip);
    ExpectCountersShowTheWinnings();
    ArriveAt("BetSelectUI");
    ExpectModestWinPaidOnce();
    ExpectTopBarShowsTheSave();
    EXPECT_EQ(summariesFinished_, ++rounds);
    EXPECT_EQ(PlayerGOD::r().PlayBingoTimes, rounds);
    CloseBetScreen();
  }
}

TEST_F(SummaryTest, SkipBeforeThePayoutPaysAndPlaysNothingBack) {
  FinishRoundWith(kModestWin);
  // If the coins had already been paid here, the rest would say nothing about a skip before the
  // payout.
  ASSERT_EQ(PlayerGD::r().CoinCount, coins_);
  // Empties the record, so that the last check hears just what starts after the skip.
  Game().TakeSounds();
  // Calls the handler directly, with no frame stepped before the next check, so the payment has to
  // happen within the click itself. The same check after the bet screen has arrived shows that
  // leaving does not pay again.
  Game().Require(kSkip)->Require<Button>()->onClick();
  ExpectModestWinPaidOnce();
  ArriveAt("BetSelectUI");
  ExpectModestWinPaidOnce();
  EXPECT_THAT(Game().TakeSounds().started, testing::Each(testing::Not(testing::HasSubstr("sum_"))));
}

TEST_F(SummaryTest, QuittingBeforeThePayoutKeepsTheWinnings) {
  FinishRoundWith(kModestWin);
  ASSERT_EQ(PlayerGD::r().CoinCount, coins_);
  // Starts the game anew with the summary still open. The winnings must therefore have been saved
  // before any step was played.
  StartAtMap();
  ExpectModestWinPaidOnce();
}

TEST_F(SummaryTest, LobbyAndContinueTogetherLeaveOnlyOnce) {
  FinishRoundWith(kModestWin);
  // As a purchase in the middle of the playback does.
  Game().Step(2);
  // These coins do not come from the round, so they are added to the noted amount as well, and the
  // final check still sees a gain of 600.
  PDM::ChangeCoin(5000);
  coins_ += 5000;
  WatchToTheEnd();
  ExpectTopBarShowsTheSave();

  // Taken while the button is certainly there, so that it can still be clicked after Lobby has
  // begun to leave.
  const Handle<Button> onward = Game().Require(kContinue)->Require<Button>();
  Game().Tap(kLobby);
  onward->onClick();
  ArriveAt("LevelMapUI");
  EXPECT_FALSE(Game().Has("BetSelectUI"));
  EXPECT_EQ(summariesFinished_, 1);
  ExpectModestWinPaidOnce();
}

TEST_F(SummaryTest, ALevelUpWaitsForItsDialogAndThenShowsItsCoins) {
  Begin();
  PlayerGD::w().LevelUpPalyTimes = 10;
  FinishRoundWith({{Xp, 100000}});
  Game().Wait("PlayerLevelUpUI", kPlaybackSeconds);
  Game().Step(3);
  Shot("summary-level-up");
  EXPECT_EQ(Game().Text("PlayerLevelUpUI/**/PlayerLevel"), "2");
  // The dialog already names the new level while the top bar keeps the old one. The playback
  // stands still until OK is tapped, hence no Continue button.
  EXPECT_EQ(Game().Text("PlayerHeadPic/Level"), "Lv 1");
  EXPECT_FALSE(Game().Has(kContinue));

  Game().Tap("PlayerLevelUpUI/**/OkButton");
  WatchToTheEnd();
  EXPECT_EQ(PlayerGD::r().CoinCount, coins_ + 220);
  EXPECT_EQ(Game().Text("PlayerHeadPic/Level"), "Lv 2");
  ExpectTopBarShowsTheSave();
}

TEST_F(SummaryTest, SkippingALevelUpOpensNoDialogOverTheNextScreen) {
  Begin();
  PlayerGD::w().LevelUpPalyTimes = 10;
  FinishRoundWith({{Xp, 100000}});
  Game().Step(3);
  Game().Tap(kSkip);
  ArriveAt("BetSelectUI");
  // The dialog is dropped but the level is not: the top bar shows level 2.
  EXPECT_FALSE(Game().Has("PlayerLevelUpUI"));
  EXPECT_EQ(Game().Text("PlayerHeadPic/Level"), "Lv 2");
  ExpectTopBarShowsTheSave();
}

TEST_F(SummaryTest, TheLastPieceFinishesThePuzzleAndRaisesTheFreeBonus) {
  FinishRoundWith({{Puzzle, 4}});
  WatchToTheEnd();
  const int bonus = PlayerGD::r().HouriBounsCount;

  // Four pieces and three more are one too many for a puzzle of six. The progress must stop at
  // 6/6.
  FinishRoundWith({{Puzzle, 3}});
  EXPECT_EQ(Game().Text("ProgressValue"), "4/6");
  EXPECT_EQ(CoversShown(), 2);
  Game().Step(10);
  Shot("summary-puzzle-prize");
  // Even after ten seconds the playback has not ended, because it waits for the prize tip, which
  // is closed below.
  EXPECT_FALSE(Game().Has(kContinue));
  EXPECT_FALSE(Game().Has("FinishFlag"));

  TipUIManagerCtrl::I().ColseRewardTip();
  WatchToTheEnd();
  Shot("summary-puzzle-done");
  EXPECT_EQ(Game().Text("ProgressValue"), "6/6");
  EXPECT_EQ(CoversShown(), 0);
  EXPECT_TRUE(Game().Has("FinishFlag"));

  // Read after a new start, so both the raised bonus and the finished puzzle must have been saved.
  StartAtMap();
  EXPECT_EQ(PlayerGD::r().HouriBounsCount, bonus + 1);
  EXPECT_TRUE(BingoPuzzleManager::I().GetPuzzleDetail(1)->IsFinish);
}

TEST_F(SummaryTest, ABoxThatHoldsNothingDoesNotStallThePlayback) {
  FinishRoundWith({{GiftBoxType::Box1, 1}});
  Game().Wait("BoxReward");
  // Empties the box's record once its step is on screen. The playback must then go on with nothing
  // to show, or the wait for Continue would time out.
  const_cast<SummaryRecords&>(Engine().SummaryInfos()).at(BingoPCD::SummaryBox) = {};
  WatchToTheEnd();
}

TEST_F(SummaryTest, BingosReachTheRankBoardsAndTheRoundCountsForTheQuests) {
  FakeUserService service;
  Begin({.settings = service.Settings()});
  Game().Allow("conect server successful");
  // The first round brings two bingos and the second none. Each board therefore ends at 2 after
  // one request, three in all, while the quest counts both rounds.
  for (const Tally& tally : {kModestWin, Tally()}) {
    FinishRoundWith(tally);
    WatchToTheEnd();
  }
  for (const char* board : {"Daily", "Weekly", "Monthly"}) {
    EXPECT_EQ(service.Points(board, FakeUserService::kPlayerId), 2);
  }
  EXPECT_THAT(
      service.Requests(),
      testing::Contains(testing::Field(&TestServer::Request::body, testing::HasSubstr("AddRankPoint"))).Times(3));
  const auto roundQuests = GameTaskMananger::I().GetAllTaskConfig(
      [](const GameTaskConfig& row) { return row.taskType == QuestType::PlayAnyRound; });
  EXPECT_EQ(GameTaskMananger::I().GetQuestSaveItemById(roundQuests.at(0).id)->Count, 2);
  // The service is local to this test and would be gone before the fixture ends the game, so the
  // game is stopped first.
  Stop();
}

TEST_F(SummaryTest, ContinueShowsAnAdEverySecondRoundAndLobbyAlways) {
  // The map starts the ads once it hears that loading is over.
  StartAtMap().Step(1);
  // The second Continue brings an ad and the first does not. Lobby comes third, when the
  // alternation would give none, so its ad must come from the button.
  for (const auto& [button, showsAd] : {std::pair{kContinue, false}, {kContinue, true}, {kLobby, true}}) {
    FinishRoundWith(kModestWin);
    WatchToTheEnd();
    Game().Tap(button);
    ArriveAt(button == kLobby ? "LevelMapUI" : "BetSelectUI");
    // An assertion, as the tap on the ad's Close button and the rounds that follow rely on it.
    ASSERT_EQ(Game().Has("AdCard"), showsAd);
    Shot("summary-ad");
    if (showsAd) Game().Tap("AdCard/**/Close");
    Game().Step(2);
    ExpectModestWinPaidOnce();
    CloseBetScreen();
  }
}

}  // namespace
