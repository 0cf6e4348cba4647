// Storing values of any type, and getting them back. An empty std::any plays the part of null.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// A map from text keys to values of any type.
using LooseMap = std::map<std::string, std::any, std::less<>>;

/// The type that a value is stored as: every kind of text becomes a std::string.
template <class T>
using Stored =
    std::conditional_t<!std::is_null_pointer_v<std::decay_t<T>> && std::is_convertible_v<T, std::string_view>,
                       std::string, std::decay_t<T>>;

template <class T>
std::any ToAny(T&& value) {
  if constexpr (std::is_null_pointer_v<std::decay_t<T>>) {
    return {};
  } else {
    return Stored<T>(std::forward<T>(value));
  }
}

/// The value as exactly the type it was stored as, or std::bad_any_cast. Null reads as null where T has one.
template <class T>
T FromAny(const std::any& value) {
  if constexpr (std::same_as<T, std::any>) {
    return value;
  } else {
    if constexpr (std::is_convertible_v<std::nullptr_t, T> || std::same_as<T, std::string>) {
      if (!value.has_value()) return T{};
    }
    return std::any_cast<T>(value);
  }
}

/// These convert numbers of any type, flags and numeric text; null gives 0. Fractions round to the nearest integer,
/// halves to the even one. Anything else throws, as does a number that does not fit.
double AnyToDouble(const std::any& value);
std::int64_t AnyToLong(const std::any& value);
int AnyToInt(const std::any& value);
/// Text must read "true" or "false", in any letter case.
bool AnyToBool(const std::any& value);
