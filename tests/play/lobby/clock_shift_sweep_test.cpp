// Every wait that the save keeps, with the device's clock moved back and forward by a minute, a day and a year, between
// starts and while the game runs, as a clock that is set right moves. After each move no wait has more left of it than
// its own length, and each still comes to its end within that length: the free bonus is ready to collect, the daily
// and weekly quests start again, and the rating is asked for.
#include <array>
#include <functional>
#include <iostream>
#include <regex>

#include <gmock/gmock.h>

#include "core/time/time_helper.h"
#include "lobby/quests/quest_manager.h"
#include "play/lobby/lobby_test.h"

namespace {

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * 60;
constexpr double kYear = 365 * kDay;
/// What a step of the game takes beyond the wait itself, for its frames and for the countdown's tick.
constexpr double kSlackSeconds = 3;

constexpr int kDailyQuest = 1;
constexpr int kWeeklyQuest = 101;

enum class When { BetweenStarts, WhilePlaying };

struct Shift {
  double seconds;
  When when;
};

void PrintTo(const Shift& shift, std::ostream* out) {
  *out << shift.seconds << " s " << (shift.when == When::BetweenStarts ? "between starts" : "while playing");
}

class ClockShiftSweep : public LobbyTest, public testing::WithParamInterface<Shift> {
 protected:
  /// A wait that the save keeps: its length, what is left of it, and whether it has come to its end.
  struct Timer {
    const char* name;
    double length;
    std::function<double()> left;
    std::function<bool()> hasEnded;
  };

  std::vector<Timer> Timers() {
    return {
        {"free bonus", 3 * 60 * 60, [this] { return BonusLeft(); }, [this] { return Game().Has("Collect/Ready"); }},
        {"daily quests", kDay, [] { return QuestLeft(kDailyQuest, 1); }, [] { return !QuestCount(kDailyQuest); }},
        {"weekly quests", 7 * kDay, [] { return QuestLeft(kWeeklyQuest, 7); },
         [] { return !QuestCount(kWeeklyQuest); }},
        {"rating", 72 * 60 * 60, [] { return 72 * 60 * 60 - PlayerGD::InstallTimeSpan().TotalSeconds(); },
         [] { return PlayerGD::InstallTimeSpan() >= TimeSpan::FromHours(72); }},
    };
  }

  /// The countdown that the free bonus shows, in seconds; 0 once it is ready.
  double BonusLeft() {
    if (Game().Has("Collect/Ready")) return 0;
    const std::string shown = Game().Text("Collect/Time");
    std::smatch parts;
    if (!std::regex_match(shown, parts, std::regex("([0-9]{2}):([0-9]{2}):([0-9]{2})"))) {
      ADD_FAILURE() << "the free bonus shows " << shown;
      return 0;
    }
    return std::stod(parts[1]) * 3600 + std::stod(parts[2]) * 60 + std::stod(parts[3]);
  }

  static const QuestSaveItem& Quest(int id) {
    const QuestSaveItem* quest = GameTaskMananger::I().GetQuestSaveItemById(id);
    if (!quest) throw DriverError("There is no quest " + std::to_string(id));
    return *quest;
  }

  /// The seconds until the quest's period is over, which ends at the midnight that many days after it began.
  static double QuestLeft(int id, int days) {
    return (Quest(id).StartTime.Date().AddDays(days) - DateTime::Now()).TotalSeconds();
  }

  static int QuestCount(int id) { return Quest(id).Count; }

  /// Starts every wait: the free bonus collected, a round counted towards the quests.
  void StartWaits() {
    StartAtMap().AdvanceClock(3 * 60 * 60 + kSlackSeconds);
    Game().Step(kSlackSeconds);
    Game().Tap("Bottom/Collect");
    Game().Step(kSettleSeconds);
    ASSERT_FALSE(Game().Has("Collect/Ready"));
    GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 1);
  }

  void MoveClock(const Shift& shift) {
    if (shift.when == When::WhilePlaying) {
      Game().AdvanceClock(shift.seconds);
    } else {
      const DateTime restart = DateTime::Now().AddSeconds(shift.seconds);
      Stop();
      StartAtMap({.clock = restart.ToString()});
    }
    Game().Step(kSlackSeconds);
    // Progress made after the move, which the next start of the quests must clear.
    GameTaskMananger::I().UpdateByTaskType(QuestType::PlayAnyRound, 1);
  }
};

TEST_P(ClockShiftSweep, NoWaitOutlastsItsLengthAndEachComes) {
  ASSERT_NO_FATAL_FAILURE(StartWaits());
  MoveClock(GetParam());
  std::vector<Timer> timers = Timers();
  for (const Timer& timer : timers) {
    EXPECT_LE(timer.left(), timer.length) << timer.name << " after the move";
  }

  // The waits in order of length, each looked at once the clock has run on by its length since the move.
  std::ranges::sort(timers, {}, &Timer::length);
  double passed = 0;
  for (const Timer& timer : timers) {
    Game().AdvanceClock(timer.length - passed + kSlackSeconds);
    Game().Step(kSlackSeconds);
    passed = timer.length + kSlackSeconds;
    EXPECT_TRUE(timer.hasEnded()) << timer.name << " has not come to its end " << timer.length << " s after the move";
  }
  std::cout << testing::PrintToString(GetParam()) << ": " << timers.size() << " timers\n";
}

constexpr std::array kMoves{-kYear, -kDay, -kMinute, kMinute, kDay, kYear};

std::vector<Shift> AllShifts() {
  std::vector<Shift> shifts;
  for (const When when : {When::BetweenStarts, When::WhilePlaying}) {
    for (const double seconds : kMoves) shifts.push_back({seconds, when});
  }
  return shifts;
}

INSTANTIATE_TEST_SUITE_P(EachMove, ClockShiftSweep, testing::ValuesIn(AllShifts()),
                         [](const testing::TestParamInfo<Shift>& info) {
                           const Shift& shift = info.param;
                           const double size = std::abs(shift.seconds);
                           const char* unit = size == kYear ? "Year" : size == kDay ? "Day" : "Minute";
                           return std::string(shift.seconds < 0 ? "Back" : "On") + "A" + unit +
                                  (shift.when == When::BetweenStarts ? "BetweenStarts" : "WhilePlaying");
                         });

}  // namespace
