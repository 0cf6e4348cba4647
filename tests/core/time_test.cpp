/*
 * Checks parsing, printing and calendar arithmetic of date-times in a fixed local zone. A time
 * carries UTC, a local offset or no zone, and its text shows which. The process-wide zone and the
 * clock are both changed by these tests, so TearDown resets them.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "core/time/time_helper.h"
#include "core/time/wall_clock.h"

namespace {

/// Five hours behind UTC, and four in summer.
class Time : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // The C library has to be told to read TZ again after the variable changes.
    tzset();
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
    WallClock::Unpin();
  }

  // Throws on text that does not parse, so a bad literal fails the test at once.
  static DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }
};

TEST_F(Time, IsoTextSurvivesARoundTrip) {
  // The last two lie on either side of the hour skipped in spring: after 01:59:59 at -05:00 comes
  // 03:00 at -04:00. Seven decimals are the finest step that is kept.
  for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999", "2024-02-29T10:20:30.25Z",
                           "2024-01-15T10:20:30.0000001-05:00", "2024-07-15T10:20:30-04:00",
                           "2024-03-10T03:00:00-04:00", "2024-03-10T01:59:59-05:00"}) {
    EXPECT_EQ(At(text).ToIsoString(), text);
  }
  // An offset that is not the local one is converted: 12:00 at +05:30 is 06:30 UTC, or 01:30 here.
  EXPECT_EQ(At("2024-01-15T12:00:00+05:30").ToIsoString(), "2024-01-15T01:30:00-05:00");
  EXPECT_EQ(At("2024/5/7 9:05").ToString("yy-MM-dd HH:mm:ss"), "24-05-07 09:05:00");
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
}

TEST_F(Time, MalformedTextIsRefused) {
  for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-13-01", "2024-01-01T24:00:00", "2024-01-01T",
                           "2024-01-01T10:00:00Zx"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
    // The helper reports a failure as the smallest date, so a caller cannot tell it from that date
    // itself.
    EXPECT_EQ(TimeHelper::ParseDateTime(text), DateTime::MinValue());
  }
}

TEST_F(Time, APinnedClockMovesOnlyWhenAdvanced) {
  WallClock::Pin(TimeHelper::MSToDateTime(1'700'000'000'000));
  WallClock::Advance(TimeSpan::FromSeconds(1.5));
  EXPECT_EQ(TimeHelper::NowMillisecond(), 1'700'000'001'500);
  EXPECT_EQ(DateTime::Now().ToIsoString(), "2023-11-14T17:13:21.5-05:00");
  WallClock::Unpin();
  // After unpinning, the real clock is read again, and it is well past the pinned moment.
  EXPECT_GT(TimeHelper::NowSeconds(), 1'700'000'002);
}

TEST_F(Time, DaysChangeAtLocalMidnightAndWeeksOnSunday) {
  using namespace TimeHelper;
  // A time without a zone is taken as UTC here, so 03:59 on the 16th is 23:59 on the 15th in local
  // time.
  EXPECT_TRUE(IsSameDay(At("2024-05-15T00:00:00-04:00"), At("2024-05-16T03:59:00")));
  EXPECT_FALSE(IsSameDay(At("2024-05-15T23:30:00-04:00"), At("2024-05-16T00:10:00-04:00")));
  // Dates are counted rather than spans of 24 hours: two hours across midnight make one day, with
  // a sign for the direction.
  EXPECT_EQ(GetIntervalDay(At("2024-05-13 23:00"), At("2024-05-14 01:00")), 1);
  EXPECT_EQ(GetIntervalDay(At("2024-05-14 01:00"), At("2024-05-13 23:00")), -1);

  const DateTime wednesday = At("2024-05-15T10:20:30.25Z");
  EXPECT_EQ(GetDayEndTime(wednesday).ToIsoString(), "2024-05-16T00:00:00");
  // Going to the Sunday clears hours, minutes and seconds but keeps the fraction and the Z, unlike
  // the end of the day above.
  EXPECT_EQ(GetWeekStartTime(wednesday).ToIsoString(), "2024-05-12T00:00:00.25Z");
  EXPECT_EQ(GetWeekEndTime(wednesday).ToIsoString(), "2024-05-19T00:00:00.25Z");
  EXPECT_EQ(GetMonthEndTime(At("2023-12-31")), DateTime(2024, 1, 1));
}

}  // namespace
