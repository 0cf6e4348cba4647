// What the game's code takes for granted about the tables in content/GameData/ExcleTable.
#include <set>

#include <gmock/gmock.h>

#include "data/tables/rows.h"
#include "support/account_test.h"

namespace {

using testing::AnyOf;
using testing::HasSubstr;

class DesignTablesTest : public AccountTest {
 protected:
  // Throws instead of returning an empty list, because the loops in the tests would pass without
  // checking a single row. The default looks for the sheet in a table of the same name; other
  // callers name the table that holds it.
  template <class Row>
  static const std::vector<Row>& Rows(std::string_view table = Row::kSheet) {
    const auto* rows = TableDataMannager::I().GetTableRowDatas<Row>(table);
    if (!rows || rows->empty()) throw std::runtime_error("No rows in " + std::string(Row::kSheet));
    return *rows;
  }
};

TEST_F(DesignTablesTest, LevelsAscendFromTheTutorialsAndEachHasItsRuleText) {
  const auto& levels = Rows<GameLevelConfig>();
  EXPECT_EQ(levels.front().Level, 1);
  EXPECT_EQ(levels.front().LevelType, "ClassicBingo");
  // Equal unlock levels are allowed here, whereas Level itself must rise strictly in the loop
  // below.
  EXPECT_TRUE(std::ranges::is_sorted(levels, {}, &GameLevelConfig::UnlockLevel));
  int previous = 0;
  for (const GameLevelConfig& level : levels) {
    SCOPED_TRACE(level.Name);
    EXPECT_GT(level.Level, std::exchange(previous, level.Level));
    EXPECT_TRUE(level.Level > 2 || level.UnlockLevel == 1);
    EXPECT_THAT(level.LevelType, AnyOf("ClassicBingo", "ClassicSpecial", "SpecialBingo"));
    EXPECT_GT(std::min({level.Puzzle1Count, level.Puzzle1Reward, level.XpToolValue}), 0);
    // Exactly one rule row must match: none would leave the level without its text, and two would
    // make the choice ambiguous.
    EXPECT_EQ(std::ranges::count(Rows<GameRuleConfig>("BingoConfigs"), level.SpecialName, &GameRuleConfig::GameType),
              1);
  }
}

TEST_F(DesignTablesTest, PlayerLevelsHaveNoGapAndNoEndAndEveryVipGradeExists) {
  int next = 1;
  for (const PlayerLevelConfig& band : Rows<PlayerLevelConfig>("PlayerLevelConfigs")) {
    // Each band must start where the one before ended. Bands 1 to 10 and 11 to 20 would move next
    // from 1 to 11 to 21; a gap or an overlap fails at the band that causes it.
    EXPECT_EQ(band.LevelMin, std::exchange(next, band.LevelMax + 1));
    EXPECT_GT(std::min(band.NeedXp, band.NeedRounder), 0);
  }
  // A last band reaching past a million stands in for having no end.
  EXPECT_GT(next, 1'000'000);

  for (int grade = 1; grade <= 8; ++grade) {
    // Asserted, not expected, because the next line dereferences the result.
    ASSERT_TRUE(PDM::GetVipConfig(grade));
    EXPECT_GT(PDM::GetVipConfig(grade)->NeedPoint, PDM::GetVipConfig(grade - 1)->NeedPoint);
  }
}

TEST_F(DesignTablesTest, EveryBetHasABoxOfRewardsThatTheSummaryCanShow) {
  int bet = 0;
  for (const BoxConfig& box : Rows<BoxConfig>("BingoConfigs")) {
    EXPECT_EQ(box.Level, ++bet);
    // At least one reward must be something other than a puzzle. An empty box fails as well, since
    // 0 is not less than 0.
    EXPECT_LT(std::ranges::count(box.Rewards, "Puzzle", &ProToolItem::Type), std::ssize(box.Rewards));
    for (const ProToolItem& reward : box.Rewards) {
      EXPECT_THAT(reward.Type, AnyOf("Coin", "Diamond", "Power", "XpTool", "Puzzle"));
      EXPECT_GE(reward.Count, 1);
      EXPECT_GT(reward.Probability, 0);
    }
  }
  EXPECT_EQ(bet, 4);
}

TEST_F(DesignTablesTest, EveryQuestCanBeFinishedAndPaid) {
  const auto& quests = Rows<GameTaskConfig>("BingoConfigs");
  std::set<int> ids;
  for (const GameTaskConfig& quest : quests) {
    SCOPED_TRACE(quest.title);
    EXPECT_TRUE(ids.insert(quest.id).second);
    EXPECT_THAT(quest.descript, HasSubstr("{0}"));
    EXPECT_THAT(quest.finishTip, HasSubstr("{0}"));
    EXPECT_THAT(quest.rewardType, AnyOf(ItemType::Coin, ItemType::Diamond));
    EXPECT_GT(std::min(quest.targetCount, quest.rewardCount), 0);
    if (quest.taskType != QuestType::CompleteAll) continue;
    // A quest for completing all counts the others in its group and not itself: in a group of four
    // its target must be 3.
    EXPECT_EQ(quest.targetCount, std::ranges::count(quests, quest.groupBy, &GameTaskConfig::groupBy) - 1);
  }
}

}  // namespace
