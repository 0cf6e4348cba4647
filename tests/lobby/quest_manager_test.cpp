/*
 * Drives the quest manager through rounds, restarts, clock changes and account switches, and reads
 * back the state, count and start time of single quests. A restart comes in two kinds: ComeBackAt
 * saves first and sets a new time, while the crash test relies on the save that happens by itself
 * after some frames. Changes of day and account in a running game are announced by message, and
 * the tests step frames before they look at the result.
 */
#include "lobby/quests/quest_manager.h"

#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "support/account_test.h"

namespace {

using enum QuestState;

// Quests of the design table.
constexpr int kDailyRounds = 1;
constexpr int kDailyDaubs = 2;
constexpr int kAllDaily = 5;
constexpr int kWeeklyRounds = 101;

class QuestManagerTest : public AccountTest {
 protected:
  QuestManagerTest() {
    // A Wednesday noon, far from midnight and from the end of the week.
    WallClock::Pin(March(4, 12));
    Quests().OutInit();
  }

  /// In 2026, when the 1st and the 8th are Sundays.
  static DateTime March(int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(2026, 3, day, hour, minute, second, DateTimeKind::Local);
  }
  static GameTaskMananger& Quests() { return GameTaskMananger::I(); }
  // Looks the quest up on each call, so that no reference is held across a restart. The id must be
  // in the table, since the result is dereferenced.
  static const QuestSaveItem& Quest(int id) { return *Quests().GetQuestSaveItemById(id); }
  static void PlayRounds(int count) { Quests().UpdateByTaskType(QuestType::PlayAnyRound, count); }

  // The time has to be set before OutInit, which is where outdated quests restart: the tests see
  // the new counts without stepping a frame.
  void ComeBackAt(const DateTime& time) {
    PDM::Save();
    Restart();
    WallClock::Pin(time);
    Quests().OutInit();
  }
};

TEST_F(QuestManagerTest, CountsUntilTheTargetAndKeepsItThroughACrash) {
  PlayRounds(2);
  EXPECT_EQ(Quest(kDailyRounds).State, InProgress);
  // Reaches the daily target of 3. The fourth round neither raises that count nor gives a second
  // notice, but the weekly quest counts it.
  PlayRounds(1);
  PlayRounds(1);
  EXPECT_EQ(Quests().GetNewFinish().size(), 1);

  StepFrames(kSaveFrames + 2);
  Restart();
  Quests().OutInit();
  EXPECT_EQ(Quest(kDailyRounds).State, Finish);
  EXPECT_EQ(Quest(kDailyRounds).Count, 3);
  EXPECT_EQ(Quest(kWeeklyRounds).Count, 4);
  EXPECT_EQ(Quest(kDailyDaubs).Count, 0);
}

TEST_F(QuestManagerTest, TheLastOfAGroupFinishesItsCompleteAllQuest) {
  const auto others = Quests().GetAllTaskConfig([](const GameTaskConfig& row) {
    return row.groupBy == QuestGroupType::Daily && row.taskType != QuestType::CompleteAll;
  });
  for (int finished = 0; const GameTaskConfig& row : others) {
    EXPECT_EQ(Quest(kAllDaily).State, InProgress);
    Quests().UpdateByTaskType(row.taskType, row.targetCount);
    Quests().SetTaskState(row.id, WaitReSet);
    // The macro evaluates its arguments once, so the increment counts one quest per pass.
    EXPECT_EQ(Quest(kAllDaily).Count, ++finished);
  }
  EXPECT_EQ(Quest(kAllDaily).State, Finish);
}

TEST_F(QuestManagerTest, DailiesRestartEachDayAndWeekliesOnSunday) {
  PlayRounds(2);
  ComeBackAt(March(4, 23, 59));
  EXPECT_EQ(Quest(kDailyRounds).Count, 2);

  // A Saturday, the last day of the week that began on the 1st. The daily quest starts from
  // midnight, not from the time of the return.
  ComeBackAt(March(7, 23, 59));
  EXPECT_EQ(Quest(kDailyRounds).Count, 0);
  EXPECT_EQ(Quest(kDailyRounds).StartTime, March(7));
  EXPECT_EQ(Quest(kWeeklyRounds).Count, 2);

  ComeBackAt(March(8));
  EXPECT_EQ(Quest(kWeeklyRounds).Count, 0);
  EXPECT_EQ(Quest(kWeeklyRounds).StartTime, March(8));
}

TEST_F(QuestManagerTest, AFinishedQuestWaitsForItsRewardWhateverTheDate) {
  PlayRounds(3);
  ComeBackAt(March(6));
  EXPECT_EQ(Quest(kDailyRounds).State, Finish);
  Quests().SetTaskState(kDailyRounds, WaitReSet);
  // The reward was collected on this same day, yet the quest restarts, as it still belongs to the
  // 4th.
  ComeBackAt(March(6, 1));
  EXPECT_EQ(Quest(kDailyRounds).State, InProgress);
}

TEST_F(QuestManagerTest, MidnightRestartsQuestsInARunningGame) {
  ComeBackAt(March(4, 23, 59, 58));
  PlayRounds(2);
  WallClock::Pin(March(5));
  // Outlasts the two seconds that were left until midnight when the game came back.
  StepSeconds(2.2f);
  EXPECT_EQ(Quest(kDailyRounds).Count, 0);
  EXPECT_EQ(Quest(kWeeklyRounds).Count, 2);

  // The device sleeps through the next one, and with it the timer.
  PlayRounds(1);
  WallClock::Pin(March(6, 8));
  MessageManger::SendMessage(ProjectMessage::OnGameDayChange);
  StepFrames(2);
  EXPECT_EQ(Quest(kDailyRounds).Count, 0);
  EXPECT_EQ(Quest(kWeeklyRounds).Count, 3);
}

TEST_F(QuestManagerTest, EachAccountHasItsOwnQuests) {
  const auto switchTo = [](std::string_view account) {
    PDM::ChangeAccount(account);
    MessageManger::SendMessage(ProjectMessage::OnChangeAcount);
    StepFrames(2);
  };
  PlayRounds(3);
  switchTo("other");
  EXPECT_EQ(Quest(kDailyRounds).Count, 0);
  EXPECT_TRUE(Quests().GetNewFinish().empty());
  switchTo(ProjectDefine::GuestId);
  EXPECT_EQ(Quest(kDailyRounds).State, Finish);
}

TEST_F(QuestManagerTest, UnreadableSavedQuestsStartAgain) {
  StepFrames(2);
  // Breaks off inside an object. The return is on the same day, so the date does not account for
  // the fresh quest.
  PlayerGD::w().TaskInfo = R"({"1":{"Count":)";
  ComeBackAt(March(4, 13));
  EXPECT_EQ(Quest(kDailyRounds).State, InProgress);
  // The account store finds the broken list as it reads the record, and keeps the file that held it.
  EXPECT_THAT(TakeFailures(), testing::Contains(testing::HasSubstr("TaskInfo")));
}

}  // namespace
