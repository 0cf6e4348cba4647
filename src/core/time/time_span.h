// A signed length of time, in ticks of 100 nanoseconds.
#pragma once

#include <compare>
#include <cstdint>

// The whole state is one signed tick count. Days() to Milliseconds() split it into parts that add
// up to the span, less any ticks below a millisecond, while the Total functions give the entire
// span in one unit: 90 minutes has an Hours() of 1 and a TotalHours() of 1.5.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  // This is 864,000,000,000, far past 32 bits, so the constants and the arithmetic on them must
  // stay 64 bits wide.
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number cannot pass for a span without its unit being thought of.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  /// The parts as a countdown shows them. All carry the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The remainder drops the whole days and the division drops what is below an hour. Both round
  // towards zero in C++, so -90 minutes gives -1 here and -30 from Minutes().
  constexpr int Hours() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Rounds to the nearest tick, halves away from zero, because the cast alone would cut the
  // fraction off: 1.9 ticks become 2.4 and then 2, and -1.9 become -2. The product must fit into
  // 64 bits, which is about 10.6 million days either way.
  static constexpr TimeSpan Of(double count, std::int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    return TimeSpan(static_cast<std::int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5));
  }
  // A double holds whole numbers exactly only up to 2^53, so spans beyond some 28 years may lose
  // single ticks here.
  constexpr double In(std::int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  std::int64_t ticks_ = 0;
};
