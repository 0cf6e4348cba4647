/*
 * Turns calendar fields into ticks and back through std::chrono day counts, and moves instants
 * between UTC and local time with the system's zone rules. Year, month and day are worked out from
 * the ticks at each call, not stored. Both conversions return early if the kind already fits, and
 * otherwise shift the ticks and relabel them.
 */
#include "core/time/date_time.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "core/time/wall_clock.h"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

// Ticks are held at zero or above, so the division rounds down to the day's midnight.
chrono::sys_days DayOf(const DateTime& time) { return kFirstDay + chrono::days{time.Ticks() / TimeSpan::kTicksPerDay}; }

/// How far local time is ahead of UTC at a UTC instant. Whole minutes, because ISO text can say no more.
TimeSpan LocalOffsetAt(const DateTime& utc) {
  const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
  std::tm parts{};
  if (!localtime_r(&seconds, &parts)) return {};
  // The integer division drops odd seconds: an offset of 3700 seconds becomes 61 minutes.
  return TimeSpan(parts.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const chrono::year_month_day date = chrono::year{year} / month / day;
  // Month and day get range checks besides ok(), because chrono may keep them in a single byte,
  // where a large int could wrap to a valid value.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::out_of_range("no such date or time");
  }
  ticks_ = (chrono::sys_days{date} - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day{DayOf(*this)}.year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day{DayOf(*this)}.month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day{DayOf(*this)}.day()}); }

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday{DayOf(*this)}.c_encoding()); }

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the very instant being sought. A first guess lands on the right side of a clock change.
  const DateTime guess = *this - LocalOffsetAt(*this);
  // Where a zone goes from +1 to +2 hours at 01:00 UTC, local 01:30 read as UTC gives +2 and a
  // guess of 23:30 the day before. The offset there is +1, so the answer is 00:30.
  return (*this - LocalOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}
