// Classic rounds on the real screen, from the count-in to the last ball.
#include <numeric>

#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/power_groups.h"
#include "play/round/round_play_test.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/round/round_screen.h"
#include "round_screen/toolbar/tool_layer.h"

namespace {

using testing::Contains;
using testing::EndsWith;

std::size_t CalledCount() { return CallNumberManager::I().AleryCallNumbers().size(); }

// Counts the free centre as well, so an untouched card gives 1, not 0.
int DaubCount(const BingoPanel& card) {
  return static_cast<int>(std::ranges::count_if(card.AllNodes(), &BingoNode::IsSelect));
}

class ClassicRound : public RoundPlayTest {
 protected:
  // Flips whichever size is set, so a second call restores the first. It returns only after the
  // settings have closed, when the new layout can be looked at.
  void SwitchCardSize() {
    TapBar("Menu");
    Game().Step(1);
    Shot("Settings");
    Game().Tap("GameSetUI/**/SmallCard");
    Game().Tap("GameSetUI/**/Close");
    Game().WaitGone("GameSetUI");
  }

  /// Whether a press on the card's middle would reach it.
  bool CanReach(int card) {
    // This is a real tap, whose answer names what was hit. It changes nothing on the card, because
    // the centre is free and daubed from the start. A centre above or below the window is ruled
    // out first and never tapped.
    const Vec2 center = Game().Center(CellPath(*Card(card).CenterNode()));
    return center.y > 0 && center.y < static_cast<float>(Screen::Size().height) &&
           Game().Tap(center).find("Card" + std::to_string(card)) != std::string::npos;
  }

  // A positive distance moves the finger towards the top: 200 goes from 450 to 250, and -200 goes
  // from 450 to 650. The half second lets the page come to rest.
  void Swipe(float upward) {
    Game().Drag({660, 450}, {660, 450 - upward});
    Game().Step(0.5);
  }
};

struct Table {
  const char* name;
  // One entry for each card, above 0 where the card is to win. The length also sets the number of
  // cards: {0, 1} deals two, of which only the second wins.
  std::vector<int> targets;
  bool isSmall;
  PixelSize window;
};

class WholeRound : public ClassicRound, public testing::WithParamInterface<Table> {};

TEST_P(WholeRound, PaysTheBingosThatWereDaubed) {
  const auto& [name, targets, isSmall, window] = GetParam();
  constexpr int kBet = 2;
  StartAtMap({.size = window});
  PlayerGOD::w().IsSmallCardModel = isSmall;
  PlayerGOD::w().IsShowAutoSelect = PlayerGOD::w().CallNumberTipIsShow = true;
  StartRound({.cards = static_cast<int>(targets.size()), .bet = kBet, .targets = targets});

  PlayUntil([] { return CalledCount() >= 14; });
  Game().Step(0.5);
  Shot(name);
  PlayOut();
  // Only whether a card wins is compared, not how often: a card with a target of 1 may end with
  // more than one bingo.
  for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(Bingos()[i] > 0, targets[i] > 0) << "card " << i;

  const std::vector<int> bingos = Bingos();
  // Every bingo pays the bet, whichever card it is on: bingos of 1, 0, 0 and 2 at a bet of 2 make
  // 6, to which the diamonds gathered in the round are added.
  const int won = std::reduce(bingos.begin(), bingos.end()) * kBet + Engine().GetNRR(ItemType::DiamondTool);
  // Has to be read before the round is left, so that the difference measured below includes the
  // payout.
  const std::int64_t gemsBefore = PlayerGD::r().DiamonCount;
  LeaveRound();
  Game().Wait("SummaryUI");
  Game().Step(1);
  // Not every round yields a box. Without an entry it adds nothing to the expected sum.
  const auto box = Engine().SummaryInfos().find(BingoPCD::SummaryBox);
  const int boxed = box == Engine().SummaryInfos().end() ? 0 : box->second.GetRewardValue(ItemType::Diamond);
  EXPECT_EQ(PlayerGD::r().DiamonCount, gemsBefore + won + boxed);
}

INSTANTIATE_TEST_SUITE_P(Cards, WholeRound,
                         testing::Values(Table{"One", {1}, true, {1334, 750}}, Table{"Two", {0, 1}, true, {1334, 750}},
                                         Table{"FourSmall", {1, 0, 0, 1}, true, {1334, 750}},
                                         Table{"FourBigWide", {0, 1, 1, 0}, false, {1600, 720}},
                                         Table{"SixBigTall", {0, 0, 1, 0, 1, 0}, false, {1024, 768}},
                                         Table{"SixSmall", {1, 0, 0, 0, 1, 0}, true, {1334, 750}},
                                         Table{"SixSmallWide", {0, 0, 0, 0, 0, 1}, true, {1600, 720}},
                                         Table{"SixSmallTall", {1, 1, 1, 1, 1, 1}, true, {1024, 768}}),
                         [](const auto& run) { return run.param.name; });

TEST_F(ClassicRound, CountsInAndThenShowsAndSpeaksEachBallOnce) {
  // Opens the round without waiting for the play to begin, as the count-in itself is what is
  // looked at here.
  OpenRound({.targets = {0}});
  for (const std::string beat : {"3", "2", "1", "Go"}) {
    Game().Wait("Read123/" + beat, 2);
    Game().Step(0.4);
    Shot("CountIn" + beat);
    EXPECT_EQ(CalledCount(), 0u);
  }
  // Throws away the sounds of the count-in, so that the next call answers only those that came
  // with the first ball.
  Game().TakeSounds();
  Game().WaitUntil("the first ball", [] { return CalledCount() == 1; });
  Game().Step(0.5);

  const std::string first = std::to_string(CallNumberManager::I().AleryCallNumbers().front());
  EXPECT_FALSE(Game().Has("ReadingTip"));
  // The slash keeps 7 from matching the sound of 17.
  EXPECT_THAT(Game().TakeSounds().started, Contains(EndsWith("/" + first)).Times(1));
  EXPECT_EQ(Game().Text(Bar("Ball/Number")), first);
  // The round has 29 balls, of which one has been called.
  EXPECT_EQ(Game().Text(Bar("NumberLeftCount")), "28");

  TapBar("ShowHidenButton");
  Game().Wait(Bar("Numbers/" + first + "/On"));
  EXPECT_TRUE(PlayerGOD::r().CallNumberTipIsShow);
  // The board holds the numbers in order and nothing else, and only the called one is lit. Its frame is beside it.
  EXPECT_TRUE(Game().Has(Bar("NumberShow/Frame")));
  const Handle<Node> board = Game().Require(Bar("Numbers"));
  // Stops the test here if the count is wrong, since the loop below fetches children by position:
  // with numbers starting at 1, number 7 is child 6.
  ASSERT_EQ(board->ChildCount(), kLastBall);
  for (int number = kFirstBall; number <= kLastBall; ++number) {
    const Handle<Node> shown = board->Child(number - kFirstBall);
    EXPECT_EQ(shown->Name(), std::to_string(number));
    EXPECT_EQ(shown->Require("On")->IsActiveSelf(), std::to_string(number) == first);
  }

  SkipToEndState();
  // However many balls have been called, only five remain in the row.
  EXPECT_EQ(Game().Require(Bar("BallContaner/BallContaner"))->ChildCount(), 5);
}

TEST_F(ClassicRound, ADamagedVoiceIsToldOfOnceASession) {
  // Without the extension, so that it serves both to name the damaged file and to find the log
  // entries that mention the voice.
  const std::string voice = "BingoTemp/Sound/Female/321go3";
  StartAtMap({.shipped = DamageShipped(voice + ".ogg", "not a sound")});
  Game().Allow(voice);
  // Three rounds in one session: a report for each failed attempt would leave more than the one
  // entry expected below.
  for (int round = 0; round < 3; ++round) {
    StartRound({.targets = {0}});
    Round().DoGameOver(GameOverKind::GO_Player);
    LeaveRound();
  }
  const std::vector<LogEntry> log = Game().TakeLog();
  EXPECT_EQ(
      std::ranges::count_if(log, [&](const LogEntry& entry) { return entry.text.find(voice) != std::string::npos; }),
      1);
}

TEST_F(ClassicRound, OnlyCalledNumbersTakeADaubAndAutoDaubCatchesUp) {
  StartAtMap();
  PlayerGOD::w().IsShowAutoSelect = true;
  StartRound({.targets = {0}});
  const auto isCalled = [](const BingoNode& cell) { return CallNumberManager::I().IsCalled(cell.Number); };
  // Called but not daubed. Both conditions are looked up afresh on each use, so the count follows
  // the balls as they come.
  const auto missed = [&] { return Card().FindAllNodes({isCalled, BingoNode::NoSelect}).size(); };

  TapCell(*Card().FindAllNodes({std::not_fn(isCalled), BingoNode::NoSelect}).front());
  EXPECT_EQ(DaubCount(Card()), 1) << "only the free centre";

  // Nothing is daubed in the meantime, so the count can only grow towards 3.
  Game().WaitUntil(
      "missed numbers", [&] { return missed() == 3; }, 200);
  TapBar("AutoSelect");
  Game().Step(1);
  // Switching it on must also daub the numbers called earlier, not just those still to come.
  EXPECT_EQ(missed(), 0u);
  EXPECT_TRUE(Game().Has(Bar("AutoSelect/On")));

  SkipToEndState();
  EXPECT_EQ(missed(), 0u);
}

TEST_F(ClassicRound, PagesTurnByTapAndSwipeAndWrapRound) {
  StartAtMap();
  PlayerGOD::w().IsSmallCardModel = false;
  OpenRound({.cards = 6, .targets = {0}});
  Swipe(200);
  EXPECT_EQ(Round().NowPage, 1) << "not during the count-in";
  Game().WaitUntil("the first ball", [] { return CalledCount() == 1; });

  // Big cards lie two to a page, so six cards make three pages. Going back from page 1 wraps to
  // page 3, which holds cards 4 and 5. Pages count from 1, but the page marks from 0, hence child
  // 2 below.
  Swipe(-200);
  EXPECT_EQ(Round().NowPage, 3);
  EXPECT_TRUE(CanReach(5));
  EXPECT_FALSE(CanReach(0));
  EXPECT_TRUE(Game().Require(Bar("PageButton"))->Child(2)->Require("On")->IsActive());

  // Going forward from the last page wraps to the first, with cards 0 and 1. The swipe after it
  // leads on to page 2, with cards 2 and 3.
  TapBar("PageButton");
  Game().Step(0.5);
  EXPECT_TRUE(CanReach(0));
  Swipe(200);
  EXPECT_TRUE(CanReach(2));
}

TEST_F(ClassicRound, SwitchingTheCardSizeKeepsTheRoundAndItsPause) {
  StartRound({.cards = 6, .targets = {0}});
  PlayUntil([] { return CalledCount() == 6; });
  // A tap on the count of balls left pauses the calling, and a second one resumes it.
  TapBar("NumberLeft");
  Game().Step(0.3);
  Shot("Paused");

  SwitchCardSize();
  Shot("SwitchedToBig");
  EXPECT_TRUE(Game().Has("ToolUI/BigCardLayout/PageButton"));
  EXPECT_TRUE(Game().Has(Bar("PauseTip")));
  EXPECT_TRUE(CanReach(1));
  EXPECT_FALSE(CanReach(4));
  // Leaves the first page before switching back, so that the small layout has to bring all six
  // cards into reach from a later page.
  TapBar("PageButton");

  SwitchCardSize();
  EXPECT_TRUE(Game().Has("ToolUI/SmallCaradLayout"));
  for (int card = 0; card < 6; ++card) EXPECT_TRUE(CanReach(card)) << card;

  // Much longer than the gap between two balls: the 6 s after the pause ends below are enough for
  // the seventh.
  Game().Step(20);
  EXPECT_EQ(CalledCount(), 6u) << "closing the settings does not end the player's own pause";
  TapBar("NumberLeft");
  Game().Step(6);
  EXPECT_EQ(CalledCount(), 7u);
  // Seven of the 29 balls have been called by now.
  EXPECT_EQ(Game().Text(Bar("NumberLeftCount")), "22");
}

class PowerUse : public ClassicRound, public testing::WithParamInterface<ItemType> {};

TEST_P(PowerUse, ChargesFiresOnEveryCardAndRunsOut) {
  const ItemType power = GetParam();
  StartAtMap();
  PlayerGOD::w().IsSmallCardModel = false;
  // Adding the negative of each count brings every power to zero, so that the one granted below is
  // the only one that can be charged.
  for (const ItemType owned : BingoPCD::AllPowers) PDM::ChangePower({owned, -PDM::GetPowerCount(owned)});
  StartRound({.cards = 4, .targets = {0}});
  EXPECT_TRUE(Game().Has(Bar("NoPower")));

  PDM::ChangePower({power, 1});
  PlayUntil([this] { return Game().Has(Bar("PowerUp")); });
  Shot("PowerReady");
  // Some powers daub cells and others put an item on them. Adding up both lets one comparison
  // serve for all: either effect raises the sum.
  const auto marks = [power](const BingoPanel& card) {
    const auto holdsIt = [power](const BingoNode& cell) { return cell.NodeType().ItemType() == power; };
    return DaubCount(card) + std::ssize(card.FindAllNodes({holdsIt}));
  };
  // Cards 0 and 3 are on different pages, so the power must also reach a card that is out of
  // sight.
  const std::array before{marks(Card(0)), marks(Card(3))};
  TapBar("PowerIcon");
  Game().Step(0.4);
  Shot("PowerFlying");
  Game().Step(2);
  Shot("PowerCooling" + std::string(EnumName(power)));

  EXPECT_EQ(PDM::GetPowerCount(power), 0);
  EXPECT_GT(marks(Card(0)), before[0]);
  EXPECT_GT(marks(Card(3)), before[1]);
  EXPECT_EQ(Round().TempContaner->ChildCount(), 0) << "every icon has landed";
  EXPECT_TRUE(Game().Has(Bar("Cooling")));
  // With the only one spent, the cooling has to give way to the empty state rather than to a new
  // charge.
  Game().Wait(Bar("NoPower"), 6);
}

INSTANTIATE_TEST_SUITE_P(Powers, PowerUse, testing::ValuesIn(BingoPCD::AllPowers),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_F(ClassicRound, TheMissedBallsTipMarksWhatWasLeftUndaubed) {
  StartRound({.cards = 1, .targets = {0}});
  SkipToEndState();
  // The round was run to its end without daubing, so numbers are left over. Fewer than two would
  // make at() throw below.
  const BingoGridNodes missed = Round().PanelCtrls[0]->GetMissNodes(CallNumberManager::I().AleryCallNumbers());
  bool isDone = false;
  VesperQuillToolUICtrl::I()->ShowMissBall({missed.at(0), missed.at(1)}, [&isDone] { isDone = true; });
  Game().Step(1);
  Shot("MissedBalls");

  EXPECT_EQ(Game().Text("TipConent"), "Missed Two Balls");
  EXPECT_TRUE(Game().Has(CellPath(*missed[1]->NodeData) + "/MissIcon"));
  // The tip's callback writes to a local variable, so the test must wait for the tip to finish
  // before it returns.
  Game().WaitGone("TipConent", 3);
  EXPECT_TRUE(isDone);
}

TEST_F(ClassicRound, TheRocketAlsoWinsCardsOnOtherPages) {
  StartAtMap();
  PlayerGOD::w().IsSmallCardModel = false;
  // Four big cards fill two pages, so cards 2 and 3 are out of sight when the rocket is used.
  StartRound({.cards = 4, .targets = {0}});
  SkipToEndState();
  Round().UseRocket();
  Game().WaitUntil("the end", IsOver, 5);
  EXPECT_THAT(Bingos(), testing::Each(testing::Gt(0)));
}

}  // namespace
