/*
 * Runs the PDM functions on a test account and compares what they return with what the account
 * stores and what the message bus delivers. The fixture subscribes to four messages and turns each
 * into a line of text. Heard steps two frames, then hands over and empties the list, so a test
 * sees only what came since its last call.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/daily_collect.h"
#include "data/player/level_data.h"
#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "support/account_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PdmTest : public AccountTest {
 protected:
  PdmTest() {
    using enum ProjectMessage;
    MessageManger::AddEvent(this, {CoinCountChange, DiamonCountChange, PowerDataChange}, &PdmTest::Hear<CountChange>);
    MessageManger::AddEvent(this, PlayerLevelUp, &PdmTest::Hear<LevelChange>);
  }

  /// "id: old > new" for each message since the last call.
  std::vector<std::string> Heard() {
    StepFrames(2);
    return std::exchange(heard_, {});
  }

 private:
  template <class Change>
  void Hear(ProjectMessage id, const Change& change) {
    heard_.push_back(fmt::format("{}: {} > {}", static_cast<int>(id), change.A, change.B));
  }

  std::vector<std::string> heard_;
};

// Wealth stops at the bound that reading a save holds it to, so that nothing play gives is cut on the next start.
TEST_F(PdmTest, WealthNeverGoesBelowZeroOrWrapsRound) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The player starts with 100 gems, so -101 would leave -1. It is refused whole, not cut to -100,
  // and the old and new amounts come back equal.
  for (const std::int64_t refused : {std::int64_t{0}, std::int64_t{-101}, Limits::min()}) {
    EXPECT_EQ(PDM::ChangeDiamon(refused), CountChange(100, 100));
  }
  EXPECT_EQ(PDM::ChangeDiamon(-100), CountChange(100, 0));
  EXPECT_EQ(PDM::ChangeCoin(Limits::max(), PDM::kNoDelay, false).B, Reachable::kAmount.most);
  EXPECT_EQ(PDM::ChangeCoin(1, PDM::kNoDelay, false).B, Reachable::kAmount.most);
  EXPECT_THAT(Heard(), ElementsAre("20: 100 > 0"));
}

TEST_F(PdmTest, DelayedBroadcastsOfEachKindBecomeOneWithTheLatestAmount) {
  PDM::ChangeCoin(500, 1);
  PDM::ChangeCoin(300, 1);
  PDM::ChangeDiamon(5, 1);
  PDM::ChangeDiamon(2, 0.5f);
  EXPECT_THAT(Heard(), IsEmpty());
  // Passes the longest delay, one second. The old amount is the one before the first change: 10000
  // + 500 + 300 makes 10800, and 100 + 5 + 2 makes 107.
  StepSeconds(1.1f);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("1: 10000 > 10800", "20: 100 > 107"));
}

TEST_F(PdmTest, AWithdrawalBeyondAStockIsSkipped) {
  using enum ItemType;
  PDM::ChangePower(ToolsItem::Get(TipNumber, -1));
  PDM::ChangePower(ToolsItem::Get(XpTool, -3));
  // Each entry meets the stock left by the one before: -2 empties the two held, -1 is skipped, and
  // 5 still goes in. The total moves from 16 to 16 - 2 + 5 = 19 in one message.
  PDM::ChangePower(std::vector<ToolsItem>{{XpTool, -2}, {XpTool, -1}, {TipNumber, 5}});
  EXPECT_THAT(Heard(), ElementsAre("21: 16 > 19"));
  StepFrames(kSaveFrames);
  Restart();
  EXPECT_EQ(PDM::GetPowerCount(XpTool), 0);
  EXPECT_EQ(PDM::GetPowerCount(TipNumber), 5);
}

TEST_F(PdmTest, ALevelUpNeedsBothTestsAndDropsTheSurplus) {
  const auto need = [](int level) { return 100 * level; };
  EXPECT_FALSE(PDM::AddLevelXp(need, 90));
  EXPECT_FLOAT_EQ(PDM::NowLevelUpProgress(need), 0.9f);
  // The 140 points meet the need of 100, but the second test refuses, so the level stays and
  // progress stops at 1, not 1.4.
  EXPECT_FALSE(PDM::AddLevelXp(need, 50, [](int) { return false; }));
  EXPECT_EQ(PDM::NowLevelUpProgress(need), 1);
  // However large the surplus, one call gives one level and leaves no points over.
  EXPECT_TRUE(PDM::AddLevelXp(need, 5000));
  EXPECT_EQ(PlayerGD::r().NowXpCount, 0);
  EXPECT_THAT(Heard(), ElementsAre("55: 1 > 2"));
}

TEST_F(PdmTest, TheTopVipGradeShowsAsFull) {
  PlayerGD::w().VipLevel = 8;
  EXPECT_EQ(PDM::GetVipProgress(), 1);
}

TEST_F(PdmTest, ADailyRunEndsWhenCompleteOrBroken) {
  struct Case {
    int collected, daysSince;
    bool isKept;
  };
  // A complete run of 30 stays for its own day and is gone the day after. A shorter one survives a
  // gap of two days but not of three, and a last day in the future breaks it too.
  for (const auto [collected, daysSince, isKept] :
       {Case{29, 1, true}, {30, 1, false}, {30, 0, true}, {3, 2, true}, {3, 3, false}, {3, -1, false}}) {
    SCOPED_TRACE(fmt::format("{} days, the last {} ago", collected, daysSince));
    WallClock::Pin(DateTime(2024, 6, 1, 12));
    PDM::SaveCollectRecord({});
    for (int day = 0; day < collected; ++day) {
      WallClock::Advance(TimeSpan::FromDays(1));
      PDM::SaveCollectRecord();
    }
    WallClock::Advance(TimeSpan::FromDays(daysSince));
    EXPECT_EQ(PDM::TodayHaveRewward(), daysSince != 0);
    EXPECT_EQ(std::ssize(PDM::GetCollectRecord()), isKept ? collected : 0);
  }
}

TEST_F(PdmTest, LevelDataIsStoredOnlyWhenSet) {
  constexpr std::string_view kKey = "pools";
  const auto stored = [&] {
    StepFrames(2);
    return AccountDataManager::GetString(kKey);
  };
  EXPECT_EQ(PDM::GetLevelData<std::int64_t>(kKey, 7, 10000), 10000);
  EXPECT_EQ(stored(), "");
  PDM::GetLevelData<std::int64_t>(kKey, 7, 10000, /*noIsSet=*/true);
  // Level 3 has no value yet, so the update starts from 50 and stores 51.
  EXPECT_EQ(PDM::UpdateLevelData<std::int64_t>(
                kKey, 3, [](std::int64_t pool) { return pool + 1; }, 50),
            51);
  EXPECT_FALSE(PDM::SetCacheLevelData<std::int64_t>(kKey, {}));
  EXPECT_FALSE(PDM::GetCacheLevelData<std::string>(kKey));
  EXPECT_EQ(stored(), R"({"3":51,"7":10000})");

  // Replaced along with levels 3 and 7: the set that follows is stored whole, not merged.
  PDM::SetLevelData<std::int64_t>(kKey, 1, 1);
  EXPECT_TRUE(PDM::SetCacheLevelData<std::int64_t>(kKey, {{2, 2}}));
  EXPECT_EQ(stored(), R"({"2":2})");
}

}  // namespace
