// A calendar date and time of day, counted in ticks of 100 nanoseconds from 0001-01-01 00:00:00.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

enum class DateTimeKind { Unspecified, Utc, Local };

/// Comparing and subtracting look at the ticks alone: convert first where the kinds differ. A result outside the years
/// 1 to 9999 is held at the nearer end.
class DateTime {
 public:
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  /// The earliest date-time, which records use for "never".
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
  /// What the WallClock reads.
  static DateTime Now();
  static DateTime UtcNow();

  /// Reads "2024-05-15", optionally followed by 'T' or a space and "10:20[:30[.25]]" and a zone. The date may use '/'.
  /// "Z" gives a UTC date-time, an offset the same instant in local time, and no zone an unspecified one.
  static std::optional<DateTime> Parse(std::string_view text);
  /// ISO 8601, as saved: "2024-05-15T10:20:30.25", then "Z" for UTC or the offset for local time.
  std::string ToIsoString() const;
  /// Replaces yyyy, yy, MM, dd, HH, mm, ss and fff; the single letters M, d, H, m and s give no leading zero.
  std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  /// Sunday is 0 and Saturday 6.
  int DayOfWeek() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
  /// The midnight that began this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  /// An unspecified date-time is taken as UTC.
  DateTime ToLocalTime() const;
  /// An unspecified date-time is taken as local.
  DateTime ToUniversalTime() const;
  /// The same ticks under another kind.
  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  constexpr DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
