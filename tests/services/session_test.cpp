/*
 * Checks what the game gives or announces as time goes by: a change of day, pending gifts,
 * payments for installed apps and the text of a countdown. The tests move the pinned clock
 * themselves and compare balances before and after each step, while the fixture gathers the reward
 * notices.
 */
#include "data/player/player_game_data.h"
#include "data/store/pending_events.h"
#include "framework/messages/message_bus.h"
#include "platform/device/game_settings.h"
#include "services/device_test.h"
#include "services/player/game_manager.h"
#include "services/project_functions.h"

namespace {

using SessionTest = DeviceTest;

TEST_F(SessionTest, MidnightIsAnnouncedOnce) {
  WallClock::Pin(DateTime(2026, 3, 4, 23, 59, 50));
  int days = 0;
  MessageManger::AddEvent(this, ProjectMessage::OnGameDayChange, [&] { ++days; });
  VQGameManager::I().OutInit();
  // The clock goes from 23:59:50 to 23:59:57, then 00:00:04 and 00:00:11, so only the second step
  // crosses midnight and the count then stays at 1.
  for (const int expected : {0, 1, 1}) {
    WallClock::Advance(TimeSpan::FromSeconds(7));
    StepFrames(3);
    EXPECT_EQ(days, expected);
  }
}

TEST_F(SessionTest, EachCheckGrantsOneSystemGift) {
  for (const char* data : {"1", "2"}) CanSaveEventManager::I().AddEvent("SendSystemGift", data);
  const auto gems = PlayerGD::r().DiamonCount;
  int answers = 0;
  // The sums grow by 30 for the first gift and 20 for the second; the third check finds none left.
  for (const int granted : {30, 50, 50}) {
    VQGameManager::I().CheckSendSystemGift([&] { ++answers; });
    EXPECT_EQ(PlayerGD::r().DiamonCount, gems + granted);
  }
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].text, "You have got 30 new players' gift!");
  EXPECT_EQ(rewards[1].text, "You have got 20 system reward!");
  EXPECT_EQ(answers, 1) << "only the check without a gift answers before a popup closes";
}

TEST_F(SessionTest, AnInstallationPaysOnceAndAgainOnlyAfterMoreThanAWeek) {
  GameSettings::Override(R"(promotedApps=["old","a","b"])");
  struct Step {
    double daysLater;
    std::set<std::string> installed;
    int coins;
  };
  // The first check pays nothing for what is already there; the second pays 1000 each for two new
  // apps. At 7.9 days "a" returns too early, and 0.1 days later it is no longer newly installed.
  // "old" returns at 8.0 days and pays again.
  const std::vector<Step> steps = {
      {0, {"old"}, 0}, {0, {"old", "a", "b"}, 2000}, {0, {"old", "a", "b"}, 0}, {7.9, {}, 0}, {0, {"a"}, 0},
      {0.1, {"a"}, 0}, {0, {"a", "old"}, 1000}};
  for (const Step& step : steps) {
    WallClock::Advance(TimeSpan::FromDays(step.daysLater));
    device->apps = step.installed;
    const auto before = PlayerGD::r().CoinCount;
    PCF::CheckInstall();
    EXPECT_EQ(PlayerGD::r().CoinCount - before, step.coins) << "step " << &step - steps.data();
  }
  EXPECT_EQ(rewards.size(), 2u);
}

TEST(TimeLeft, CountsDownAndThenGoesNegative) {
  const DateTime start(2026, 3, 4, 12);
  // Three hours less 61 seconds; five minutes past the end, the rest is written with a minus sign.
  EXPECT_EQ(PCF::GetSusPlusTime(TimeSpan::FromHours(3), start, start.AddSeconds(61)), "02:58:59");
  EXPECT_EQ(PCF::GetSusPlusTime(TimeSpan::FromHours(3), start, start.AddMinutes(185)), "-00:05:00");
}

}  // namespace
