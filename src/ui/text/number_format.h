// How amounts are written: in full (1,234,567), short (1.5K) or in words. The locale plays no part.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// A `format` is "f" and the number of decimals. Halves round away from zero.
namespace NumberExtention {

std::string ToMoneyStr(std::int64_t number, char splitChar = ',', int splitCharCount = 3);
template <std::integral Integer>
std::string ToMoneyStr(Integer number) {
  return ToMoneyStr(static_cast<std::int64_t>(number), ',');
}
/// Without trailing zeros, and without a fraction of less than a hundredth.
std::string ToMoneyStr(double number, std::string_view format = "f2");

/// Without `isTrimZero`, trailing zeros go only when the whole fraction is zero.
std::string ToKMBStr(double number, std::string_view format = "f2", bool isTrimZero = true);
/// With `isToMoneyStr`, all that is below 1000 is written in full, negative numbers included.
template <std::integral Integer>
std::string ToKMBStr(Integer number, bool isToMoneyStr = true, std::string_view format = "f2", bool isTrimZero = true) {
  if (isToMoneyStr && number < 1000) return ToMoneyStr(number);
  return ToKMBStr(static_cast<double>(number), format, isTrimZero);
}

/// A share from 0 to 1 as a whole percent, rounded up, so that 1% shows as soon as it is above nothing and 100% only
/// near the whole: 0.3 is "30%" and 0.301 is "31%".
std::string ToPercentStr(float share);

}  // namespace NumberExtention

namespace NumberEnglish {

/// The magnitude in words, or in digits from 110 up.
std::string Get(int number);

}  // namespace NumberEnglish
