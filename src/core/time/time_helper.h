// Unix time and calendar questions. A day changes at local midnight and a week begins on Sunday.
#pragma once

#include "core/time/date_time.h"

namespace TimeHelper {

/// In milliseconds.
inline constexpr std::int64_t PerMillisecond = 1;
inline constexpr std::int64_t PerSecond = 1000;
inline constexpr std::int64_t PerMinute = 60 * PerSecond;
inline constexpr std::int64_t PerHour = 60 * PerMinute;
inline constexpr std::int64_t PerDay = 24 * PerHour;

std::int64_t NowMillisecond();
std::int64_t NowSeconds();
DateTime MSToDateTime(std::int64_t ms);

/// Compares local days; an unspecified date-time is taken as UTC.
bool IsSameDay(const DateTime& time1, const DateTime& time2);
/// The midnights from `time1` to `time2`, without converting either.
int GetIntervalDay(const DateTime& time1, const DateTime& time2);
/// The earliest date-time when the text does not parse.
DateTime ParseDateTime(std::string_view timeFormat);

DateTime GetDayStartTime(const DateTime& now);
DateTime GetDayEndTime(const DateTime& now);
/// Both week bounds keep the kind of `now` and its fraction of a second.
DateTime GetWeekStartTime(const DateTime& now);
DateTime GetWeekEndTime(const DateTime& now);
DateTime GetMonthEndTime(const DateTime& now);

/// A moment that the game kept, such as the start of a wait, which lies after now once the device's clock has been set
/// back. It counts as now, so that no wait measured from it lasts longer than its own length: `kept` is put back to
/// `now`. Answers whether it was, so that the caller stores the change.
bool HoldToNow(DateTime& kept, const DateTime& now = DateTime::Now());

}  // namespace TimeHelper
