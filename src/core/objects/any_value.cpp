#include "core/objects/any_value.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/helpers/string_helper.h"

namespace {

template <class... Numbers>
std::optional<Decimal> NumberAmong(const std::any& value) {
  std::optional<Decimal> number;
  ((value.type() == typeid(Numbers) ? void(number = std::any_cast<Numbers>(value)) : void()), ...);
  return number;
}

/// Text is read as a `Parsed`, so that "1.5" is no integer.
template <class Parsed>
Decimal NumberIn(const std::any& value) {
  if (!value.has_value()) return 0;
  if (const auto* text = std::any_cast<std::string>(&value)) {
    if (const auto parsed = StringHelper::Parse<Parsed>(*text)) return *parsed;
    throw std::invalid_argument("not a number: " + *text);
  }
  const auto number = NumberAmong<int, long, long long, float, double, Decimal, bool, signed char, unsigned char, short,
                                  unsigned short, unsigned, unsigned long, unsigned long long>(value);
  if (!number) throw std::bad_any_cast();
  return *number;
}

template <class Integer>
Integer IntegerIn(const std::any& value) {
  const Decimal rounded = std::nearbyint(NumberIn<Integer>(value));
  if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max())) {
    throw std::overflow_error("the number does not fit");
  }
  return static_cast<Integer>(rounded);
}

}  // namespace

double AnyToDouble(const std::any& value) { return static_cast<double>(NumberIn<double>(value)); }

std::int64_t AnyToLong(const std::any& value) { return IntegerIn<std::int64_t>(value); }

int AnyToInt(const std::any& value) { return IntegerIn<int>(value); }

bool AnyToBool(const std::any& value) {
  const auto* text = std::any_cast<std::string>(&value);
  if (!text) return NumberIn<double>(value) != 0;
  const std::string word = StringHelper::ToLower(StringHelper::Trim(*text));
  if (word != "true" && word != "false") throw std::invalid_argument("not a truth value: " + *text);
  return word == "true";
}
