/*
 * Checks how numbers are drawn, called at intervals and added late. The caller is one shared
 * object that outlives a round, so each test sets its own draw or starts a round before relying on
 * it. Time moves only as the tests step it, and calls are observed through events or the caller's
 * own lists.
 */
#include "round_engine/round/call_number_manager.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "round_engine/cards/bingo_numbers.h"
#include "support/round/round_test.h"

namespace {

class CallerTest : public RoundTest {
 protected:
  CallNumberManager& caller = CallNumberManager::I();
};

TEST_F(CallerTest, TheDrawTakesAtLeastFiveFromEachColumn) {
  for (int draw = 0; draw < 50; ++draw) {
    caller.RandomInitCallNumber(1, 75, 29, 15);
    std::set<int> all(caller.WillCallNumbers().begin(), caller.WillCallNumbers().end());
    ASSERT_EQ(all.size(), 29u);
    for (int column = 0; column < kBallColumns; ++column) ASSERT_GE(std::ranges::count(all, column, ColumnOfBall), 5);
    all.insert(caller.NoCallNubmers().begin(), caller.NoCallNubmers().end());
    // Called and uncalled numbers together must make up all 75, so none is lost or in both lists.
    ASSERT_EQ(all.size(), 75u);
  }
  // More numbers than there are balls gives an empty draw, which counts as finished.
  caller.RandomInitCallNumber(1, 75, 80, 15);
  EXPECT_TRUE(caller.CallNumberIsFinish());
}

TEST_F(CallerTest, CallsOnePerIntervalAndStopsAfterTheLast) {
  std::vector<int> heard;
  MessageManger::AddEvent(this, BingoGameEvent::CallNumber, [&](int number) { heard.push_back(number); });
  // The end is noted as 0, which no ball bears, so one list shows that it comes once and after the
  // last number.
  MessageManger::AddEvent(this, BingoGameEvent::CallNumberFinish, [&] { heard.push_back(0); });
  caller.SetCallSpeed(1);
  caller.StartCallNumber({7, 8, 9}, /*immediately=*/true);
  StepSeconds(0.6f);
  EXPECT_TRUE(caller.IsCalled(7));

  caller.Stop();
  StepSeconds(2);
  EXPECT_FALSE(caller.IsCalled(8));
  caller.Contiune(/*immediately=*/false, /*isRestTime=*/false);
  StepSeconds(0.6f);
  // 8 comes 0.6 seconds after resuming, because the 0.6 before the stop still count towards the
  // interval of one second.
  EXPECT_EQ(caller.SurplusCount(), 1);

  StepSeconds(3);
  EXPECT_THAT(heard, testing::ElementsAre(7, 8, 9, 0));
  EXPECT_TRUE(caller.IsStop());
}

TEST_F(CallerTest, ANewRoundWaitsEvenIfTheCallerWasLeftRunning) {
  // Sets the caller going before the round exists; starting the round has to halt it.
  caller.Contiune(/*immediately=*/false, /*isRestTime=*/false);
  StartRound(1);
  StepSeconds(3);
  EXPECT_TRUE(caller.AleryCallNumbers().empty());
}

TEST_F(CallerTest, ExtraBallsAreNewNumbersAndCanWinALosingCard) {
  const auto added = Record<int>(BingoGameEvent::AddCallNumber);
  StartRound(1, /*target=*/0);
  PlayOut();
  engine->AddCallNumber(3);
  StepFrames(30);
  EXPECT_EQ(caller.SurplusCount(), 3);
  EXPECT_THAT(*added, testing::ElementsAre(3));

  engine->AddCallNumber(99);
  // Asking for more than are left adds just the rest, up to 75.
  EXPECT_EQ(caller.WillCallNumbers().size(), 75u);
  EXPECT_EQ(std::set(caller.WillCallNumbers().begin(), caller.WillCallNumbers().end()).size(), 75u);
  PlayOut();
  // With every ball called, even a card seeded to lose gets its pattern.
  EXPECT_EQ(Card().PanelSate(), PanelSate::BingoRight);
}

TEST_F(CallerTest, RandomNumbersAreDistinctWhetherDenseOrSparse) {
  // The upper bound is exclusive: 4 leaves just 1, 2 and 3, so all must be used, while 101 leaves
  // plenty to spare.
  for (const int max : {4, 101}) {
    const std::vector<int> numbers = BCCDAF::RandomCreateNumbers(1, max, 3);
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 3u);
    EXPECT_THAT(numbers, testing::Each(testing::AllOf(testing::Ge(1), testing::Lt(max))));
  }
  // Two numbers cannot give five distinct ones, and the result is empty instead of short.
  EXPECT_TRUE(BCCDAF::RandomCreateNumbers(1, 3, 5).empty());
}

}  // namespace
