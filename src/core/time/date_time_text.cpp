// Writing and reading date-times as text.
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/time/date_time.h"

namespace {

// One digit for each power of ten in kTicksPerSecond, so ticks padded to this width read as a
// decimal fraction.
constexpr std::size_t kFractionDigits = 7;

/// Takes the pieces of a date from the front of a text. A piece that is not there throws std::out_of_range.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  /// Passes the next character if it is one of `choices`.
  bool Skip(std::string_view choices) {
    if (AtEnd() || choices.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // At least one digit must be there, but fewer than `maxDigits` will do, so a month reads from
  // "1" as well as "01". Digits past the limit are left for the next read: of "123", Number(2)
  // takes 12 and leaves the 3.
  int Number(int maxDigits) {
    if (!AtDigit()) throw std::out_of_range("digit expected");
    int value = 0;
    for (int i = 0; i < maxDigits && AtDigit(); ++i) value = value * 10 + TakeDigit();
    return value;
  }

  int NumberAfter(std::string_view separators) {
    if (!Skip(separators)) throw std::out_of_range("separator expected");
    return Number(2);
  }

  /// The digits after a point. Those finer than a tick are dropped.
  TimeSpan Fraction() {
    std::int64_t ticks = 0;
    // Each digit is worth a tenth of the one before: "25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks. After seven digits `unit` is 0, so further ones are passed but add nothing.
    for (std::int64_t unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * TakeDigit();
    return TimeSpan(ticks);
  }

 private:
  bool AtDigit() const { return !AtEnd() && rest_.front() >= '0' && rest_.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
};

DateTime ReadDateAndTime(DateReader& reader) {
  const int year = reader.Number(4);
  const int month = reader.NumberAfter("-/");
  const int day = reader.NumberAfter("-/");
  // A date may stand alone. ApplyZone still runs on what follows it.
  if (!reader.Skip("T ")) return {year, month, day};
  const int hour = reader.Number(2);
  const int minute = reader.NumberAfter(":");
  const int second = reader.Skip(":") ? reader.Number(2) : 0;
  const DateTime time(year, month, day, hour, minute, second);
  return reader.Skip(".") ? time + reader.Fraction() : time;
}

DateTime ApplyZone(const DateTime& time, DateReader& reader) {
  if (reader.Skip("Z")) return time.WithKind(DateTimeKind::Utc);
  const bool behind = reader.Skip("-");
  if (!behind && !reader.Skip("+")) return time;
  TimeSpan offset = TimeSpan::FromHours(reader.Number(2));
  reader.Skip(":");
  if (!reader.AtEnd()) offset += TimeSpan::FromMinutes(reader.Number(2));
  // An offset says how far the written clock is ahead of UTC, so it is taken off: 12:00+02:00 is
  // 10:00 UTC, and 12:00-02:00 is 14:00. Only then is the result turned into local time.
  return (behind ? time + offset : time - offset).ToLocalTime();
}

std::string ZoneText(const DateTime& time) {
  if (time.Kind() == DateTimeKind::Unspecified) return "";
  if (time.Kind() == DateTimeKind::Utc) return "Z";
  const TimeSpan offset = time - time.ToUniversalTime();
  // The sign comes from the whole span, since at 30 minutes behind UTC Hours() is 0. Both parts
  // carry that sign, hence std::abs: -3 and -30 become "-03:30".
  return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                     std::abs(offset.Minutes()));
}

std::optional<int> PartNamed(const DateTime& time, char letter, std::size_t width) {
  switch (letter) {
    case 'y':
      return width <= 2 ? time.Year() % 100 : time.Year();
    case 'M':
      return time.Month();
    case 'd':
      return time.Day();
    case 'H':
      return time.Hour();
    case 'm':
      return time.Minute();
    case 's':
      return time.Second();
    case 'f':
      return time.Millisecond();
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  try {
    DateReader reader(text);
    const DateTime time = ApplyZone(ReadDateAndTime(reader), reader);
    // Text left over after the zone fails the parse, just as a missing piece does.
    return reader.AtEnd() ? std::optional(time) : std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::string DateTime::ToIsoString() const {
  std::string fraction = fmt::format(".{:0{}}", ticks_ % TimeSpan::kTicksPerSecond, kFractionDigits);
  // Trailing zeros go: ".2500000" becomes ".25". In a whole second nothing but the point and zeros
  // is there, so the search gives npos, npos + 1 wraps to 0, and the entire text is erased.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  return ToString("yyyy-MM-ddTHH:mm:ss") + fraction + ZoneText(*this);
}

// Each run of one letter is one part, padded to the run's length but never cut: in March "MM"
// gives "03" and "M" gives "3". Runs that PartNamed does not know, such as "-" or "T", are copied
// as they stand.
std::string DateTime::ToString(std::string_view format) const {
  std::string text;
  while (!format.empty()) {
    const char letter = format.front();
    // The search gives npos when the run reaches the end of the format, so the size bounds it.
    const std::size_t width = std::min(format.find_first_not_of(letter), format.size());
    const auto part = PartNamed(*this, letter, width);
    text += part ? fmt::format("{:0{}}", *part, width) : std::string(width, letter);
    format.remove_prefix(width);
  }
  return text;
}
