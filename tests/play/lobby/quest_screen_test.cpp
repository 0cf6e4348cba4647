/*
 * Checks how quests progress, pay and start over, both on the quest screen and in the dialog that
 * announces a finished quest. Progress comes from a played round or from Report, which tells the
 * quest manager directly. The tests then read the rows through StateOf and compare the gems with
 * an amount noted before the reward is collected.
 */
#include "lobby/quests/quest_finished_dialog.h"
#include "play/lobby/lobby_test.h"

namespace {

constexpr double kDay = 24 * 60 * 60;

class QuestScreenTest : public LobbyTest {
 protected:
  void Open() {
    Game().Tap("Bottom/Quest");
    Arrive("QuestUI");
  }

  /// What stands at the right of a quest's row.
  std::string StateOf(int id) {
    // Joins the texts of all the parts present, so a row that wrongly showed two of them, say a
    // slider and a button, would match none of the expected texts.
    const std::string item = "Quest" + std::to_string(id);
    std::string state;
    for (const char* part : {"/ProgressSlider", "/Receive", "/WaitRestMark"}) {
      if (Game().Has(item + part)) state += Game().Text(item + part);
    }
    return state;
  }

  static void Report(QuestType type, int count) { GameTaskMananger::I().UpdateByTaskType(type, count); }
};

TEST_F(QuestScreenTest, ARoundFinishesAQuestWhoseRewardIsCollectedOnce) {
  StartAtMap({.settings = {"adFill=false"}}).Step(kSettleSeconds);
  // With the round played below this makes three, which finishes quest 1 and brings the weekly
  // quest 101 to 3/25.
  Report(QuestType::PlayAnyRound, 2);
  StartRound({.cards = 1, .targets = {0}});
  SkipToEndState();
  PlayOut();
  LeaveRound();
  Game().Wait("SummaryUI/TopBar/Back");
  Game().Tap("SummaryUI/TopBar/Back");
  Arrive("LevelMapUI");

  Open();
  Shot("quests");
  EXPECT_EQ(Game().Text("Quest1/Descript"), "Play 3 rounds");
  EXPECT_EQ(StateOf(1), "Collect");
  EXPECT_EQ(StateOf(5), "1/4");

  // Coming back to the tab must not wire its buttons a second time.
  Game().Tap("Menus/Weekly");
  EXPECT_EQ(StateOf(101), "3/25");
  EXPECT_FALSE(Game().Has("Quest1"));
  Game().Tap("Menus/Daily");

  // The reward is read from the row before the taps. If the second tap paid too, the gems would
  // exceed this sum.
  const std::int64_t expected = Gems() + std::stoi(Game().Text("Quest1/RewardCount"));
  DoubleTap("Quest1/Receive");
  EXPECT_EQ(StateOf(1), "Done");
  Game().Step(0.5);
  Shot("quests-collected");
  Dismiss("QuestUI", "CloseButton");
  Game().Step(kSettleSeconds);
  EXPECT_EQ(GemsShown(), std::to_string(expected));

  // A new start shows that the collected state and the gems were kept.
  StartAtMap().Step(kSettleSeconds);
  Open();
  EXPECT_EQ(StateOf(1), "Done");
  EXPECT_EQ(Gems(), expected);
}

TEST_F(QuestScreenTest, DailiesStartAgainAtMidnightAndWeekliesOnSunday) {
  StartAtMap({.clock = "2026-03-06T12:00:00"}).Step(kSettleSeconds);
  Report(QuestType::PlayAnyRound, 2);
  // Each pair holds the daily and the weekly text of one day. The first midnight clears the daily
  // count, while the weekly one stays at 2 until Sunday.
  const std::pair<const char*, const char*> fridayToSunday[] = {{"2/3", "2/25"}, {"0/3", "2/25"}, {"0/3", "0/25"}};
  for (const auto& [daily, weekly] : fridayToSunday) {
    Open();
    EXPECT_EQ(StateOf(1), daily);
    Game().Tap("Menus/Weekly");
    EXPECT_EQ(StateOf(101), weekly);
    Dismiss("QuestUI", "CloseButton");
    // The clock starts at noon, so each step of a day crosses exactly one midnight.
    Game().AdvanceClock(kDay);
    Game().Step(kSettleSeconds);
  }
}

TEST_F(QuestScreenTest, TheFinishedDialogPaysOnceAndAnswersWhenItHasGone) {
  StartAtMap().Step(kSettleSeconds);
  Report(QuestType::PlayAnyRound, 3);
  const auto finished = GameTaskMananger::I().GetNewFinish().at(0);
  // Collects every answer, so the comparison at the end checks that there was one as well as that
  // it was false.
  std::vector<bool> answers;
  QuestFinihTipUICtrl::Show(finished, [&](bool isShared) { answers.push_back(isShared); });
  Arrive("QuestFinihTipUI");
  Shot("quest-finished");
  EXPECT_EQ(Game().Text("TextContent"), "You played 3 rounds!");

  const std::int64_t before = Gems();
  DoubleTap("Content/Ok");
  Game().WaitGone("QuestFinihTipUI");
  Game().Step(kSettleSeconds);
  EXPECT_EQ(Gems(), before + finished.A.rewardCount);
  EXPECT_EQ(answers, std::vector{false});
}

}  // namespace
