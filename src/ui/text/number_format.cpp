/*
 * Writes numbers as text in three steps: Rounded() splits a number into whole part and fraction,
 * Grouped() puts separators into the whole part, and TrimZeros() shortens the fraction. The money
 * and K/M/B forms combine these as they need, while percentages and English words go their own
 * way. Nothing here keeps state between calls.
 */
#include "ui/text/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace {

constexpr int kDefaultDecimals = 2;
constexpr int kGroupDigits = 3;
constexpr double kSmallestFraction = 0.01;

struct Unit {
  double size;
  std::string_view suffix;
};
constexpr std::array<Unit, 3> kUnits{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

/// `digits` may begin with a minus.
std::string Grouped(std::string digits, char separator, int groupSize) {
  const int firstDigit = digits.starts_with('-') ? 1 : 0;
  // Works from the right, so an insertion does not shift the positions still to come. "-1234567"
  // gets commas at 5 and then 2, giving "-1,234,567"; "-123" stops at once, so no comma follows
  // the minus. A group size of 0 would never advance, hence the test.
  for (auto at = std::ssize(digits) - groupSize; groupSize > 0 && at > firstDigit; at -= groupSize) {
    digits.insert(digits.begin() + at, separator);
  }
  return digits;
}

/// A rounded number. The fraction has no point.
struct Decimal {
  std::string whole;
  std::string fraction;

  // When the fraction is all zeros the search gives npos, and npos + 1 wraps to 0, which erases
  // everything. ToString() then leaves out the point.
  void TrimZeros() { fraction.erase(fraction.find_last_not_of('0') + 1); }
  std::string ToString() const { return fraction.empty() ? whole : whole + '.' + fraction; }
};

Decimal Rounded(double number, std::string_view format) {
  int decimals = kDefaultDecimals;
  // Skips the letter and reads the digits: "f1" gives 1. With no digits after the letter, the
  // default of 2 stays.
  if (!format.empty()) std::from_chars(format.data() + 1, format.data() + format.size(), decimals);

  // A half such as 1.005 is stored as a hair less, and must still round up.
  constexpr double kNudge = 1 + 2 * std::numeric_limits<double>::epsilon();
  const double scale = std::pow(10, decimals);
  // 1.005 * 100 comes out just under 100.5; the nudge lifts it over, so it rounds to 101 and gives
  // 1.01. Whole numbers skip the arithmetic and stay exact.
  const double rounded = number == std::trunc(number) ? number : std::round(number * scale * kNudge) / scale;

  // A small negative number can round to -0, which would print with its minus; the test replaces
  // it by a plain 0.
  const std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals);
  const std::size_t point = text.find('.');
  return {text.substr(0, point), point == std::string::npos ? "" : text.substr(point + 1)};
}

}  // namespace

namespace NumberExtention {

std::string ToMoneyStr(std::int64_t number, char splitChar, int splitCharCount) {
  return Grouped(std::to_string(number), splitChar, splitCharCount);
}

std::string ToMoneyStr(double number, std::string_view format) {
  const double whole = std::trunc(number);
  // Drops the small fraction before rounding, so 5.004 is "5" even with "f3".
  Decimal decimal = Rounded(std::abs(number - whole) < kSmallestFraction ? whole : number, format);
  decimal.whole = Grouped(decimal.whole, ',', kGroupDigits);
  decimal.TrimZeros();
  return decimal.ToString();
}

std::string ToKMBStr(double number, std::string_view format, bool isTrimZero) {
  // The units run from large to small, so the first that fits is the largest. Comparing the
  // magnitude lets -1500 become "-1.5K".
  const auto fitting = std::ranges::find_if(kUnits, [=](const Unit& unit) { return std::abs(number) >= unit.size; });
  const Unit unit = fitting == kUnits.end() ? Unit{1, ""} : *fitting;
  Decimal decimal = Rounded(number / unit.size, format);
  // Without `isTrimZero`, 1500 stays "1.50K", but 2000 is still "2K".
  if (isTrimZero || decimal.fraction.find_first_not_of('0') == std::string::npos) decimal.TrimZeros();
  return decimal.ToString().append(unit.suffix);
}

std::string ToPercentStr(float share) {
  // A float's product by 100 lies a little off the whole percent that it stands for: 0.3f gives 30.0000012. What is
  // past a whole percent by less than this is taken for that noise.
  constexpr float kNoise = 1e-3f;
  return fmt::format("{}%", static_cast<int>(std::ceil(100 * share - kNoise)));
}

}  // namespace NumberExtention

std::string NumberEnglish::Get(int number) {
  static constexpr std::array nEnglish0_19{
      "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
      "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static constexpr std::array nEnglishTenTimes{"twenty",  "thirty", "forty",  "fifty",      "sixty",
                                               "seventy", "eighty", "ninety", "one hundred"};

  // Widened before the sign is dropped, because the magnitude of the lowest int does not fit in an
  // int.
  const auto magnitude = static_cast<std::size_t>(std::llabs(number));
  if (magnitude < nEnglish0_19.size()) return nEnglish0_19[magnitude];
  // The table of tens starts at twenty: 42 gives (42 - 20) / 10 = 2, "forty", and the remainder
  // adds "-two".
  const std::size_t tens = (magnitude - nEnglish0_19.size()) / 10;
  if (tens >= nEnglishTenTimes.size()) return std::to_string(magnitude);
  const std::size_t units = magnitude % 10;
  return units == 0 ? nEnglishTenTimes[tens] : fmt::format("{}-{}", nEnglishTenTimes[tens], nEnglish0_19[units]);
}
