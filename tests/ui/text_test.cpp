/*
 * Checks the number formats in one table of results and expected texts, then steps simulated time
 * for a countdown and sets a clock to a fixed time.
 */
#include <limits>

#include "ui/text/number_format.h"
#include "ui/text/time_displays.h"
#include "ui/ui_test.h"

using namespace NumberExtention;

namespace {

TEST(NumberFormatTest, WritesAmounts) {
  // The edges matter most here. The lowest 64-bit integer has no positive counterpart, and a tiny
  // negative amount must not become "-0". Short forms round before the unit is reconsidered, so
  // 999999 stays "1000K". Percentages round up, yet 0.3f, which is slightly above 0.3, must still
  // give 30.
  const std::pair<std::string, std::string> cases[] = {
      {ToMoneyStr(0), "0"},
      {ToMoneyStr(-123456), "-123,456"},
      {ToMoneyStr(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
      {ToMoneyStr(123456, '.'), "123.456"},
      {ToMoneyStr(123456, ',', 0), "123456"},
      {ToMoneyStr(1234.5), "1,234.5"},
      {ToMoneyStr(12.009), "12"},
      {ToMoneyStr(1.999), "2"},
      {ToMoneyStr(-0.5), "-0.5"},
      {ToMoneyStr(-0.001), "0"},
      {ToKMBStr(999), "999"},
      {ToKMBStr(-5000), "-5,000"},
      {ToKMBStr(-5000, false), "-5K"},
      {ToKMBStr(1005), "1.01K"},
      {ToKMBStr(1125), "1.13K"},
      {ToKMBStr(100000), "100K"},
      {ToKMBStr(999999), "1000K"},
      {ToKMBStr(1250000000), "1.25B"},
      {ToKMBStr(1500.0, "f2", false), "1.50K"},
      {ToKMBStr(2e6, "f2", false), "2M"},
      {ToPercentStr(0), "0%"},
      {ToPercentStr(0.001f), "1%"},
      {ToPercentStr(0.15f), "15%"},
      {ToPercentStr(0.3f), "30%"},
      {ToPercentStr(0.301f), "31%"},
      {ToPercentStr(1), "100%"},
      {NumberEnglish::Get(-19), "nineteen"},
      {NumberEnglish::Get(42), "forty-two"},
      {NumberEnglish::Get(100), "one hundred"},
      {NumberEnglish::Get(110), "110"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

using TimeDisplaysTest = UiTest;

TEST_F(TimeDisplaysTest, ATimerCountsDownAndCallsBackOnce) {
  const Handle<Node> label = Build(R"(<node name="Timer"><Text/></node>)", At(""));
  int finishes = 0;
  LerpText::ShowTimer(
      label, 3, [](double seconds) { return std::to_string(std::lround(seconds)); }, [&] { ++finishes; });
  StepSeconds(1.5f);
  EXPECT_EQ(TextAt("Timer"), "2");
  // Runs well past the end, where the text must stay at zero and the callback must not repeat.
  StepSeconds(4);
  EXPECT_EQ(TextAt("Timer"), "0");
  EXPECT_EQ(finishes, 1);
}

TEST_F(TimeDisplaysTest, AClockTurnsTheNeedlesItHas) {
  const Handle<Node> clock = Build(R"(<node name="Clock"> <UIClockCtrl HourNeedle="Hour" MinuteNeedle="Minute"/>
                                        <node name="Hour"/> <node name="Minute"/> </node>)");
  // This is 1 h 2 min 5 s. The hour needle stands at 30 + 2 × 0.5 = 31 degrees, leaving out the
  // seconds, and the minute needle at 2 × 6 + 5 × 0.1 = 12.5.
  clock->Get<UIClockCtrl>()->ShowTime(3725);
  EXPECT_FLOAT_EQ(clock->Require("Hour")->Rotation(), 31);
  EXPECT_FLOAT_EQ(clock->Require("Minute")->Rotation(), 12.5f);
}

}  // namespace
