/*
 * Answers its questions by arithmetic on DateTime and TimeSpan and keeps no state of its own. The
 * day, week and month ends are the starts of the next period, so a moment equal to an end already
 * lies outside.
 */
#include "core/time/time_helper.h"

namespace TimeHelper {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kDecember = 12;

}  // namespace

std::int64_t NowMillisecond() {
  return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

std::int64_t NowSeconds() { return NowMillisecond() / PerSecond; }

DateTime MSToDateTime(std::int64_t ms) { return DateTime::UnixEpoch() + TimeSpan(ms * TimeSpan::kTicksPerMillisecond); }

bool IsSameDay(const DateTime& time1, const DateTime& time2) {
  return time1.ToLocalTime().Date() == time2.ToLocalTime().Date();
}

// Both times lose their time of day first, so 23:59 to 00:01 on the next day counts as 1. The
// result is negative when `time2` lies on an earlier day.
int GetIntervalDay(const DateTime& time1, const DateTime& time2) { return (time2.Date() - time1.Date()).Days(); }

DateTime ParseDateTime(std::string_view timeFormat) { return DateTime::Parse(timeFormat).value_or(DateTime()); }

DateTime GetDayStartTime(const DateTime& now) { return now.Date().WithKind(DateTimeKind::Unspecified); }

DateTime GetDayEndTime(const DateTime& now) { return GetDayStartTime(now).AddDays(1); }

DateTime GetWeekStartTime(const DateTime& now) {
  return now.Date().AddDays(-now.DayOfWeek()) + TimeSpan(now.Ticks() % TimeSpan::kTicksPerSecond);
}

DateTime GetWeekEndTime(const DateTime& now) { return GetWeekStartTime(now).AddDays(kDaysPerWeek); }

DateTime GetMonthEndTime(const DateTime& now) {
  return now.Month() == kDecember ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
}

bool HoldToNow(DateTime& kept, const DateTime& now) {
  if (kept <= now) return false;
  // The new value keeps the kind that `kept` had, not that of `now`.
  kept = now.WithKind(kept.Kind());
  return true;
}

}  // namespace TimeHelper
