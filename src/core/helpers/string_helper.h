// Text: filling "{0}" patterns, keys, hexadecimal, and number parsing that never fails. All text is UTF-8, and nothing
// here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "core/type_name.h"

/// Wide enough for any 64-bit amount of money to stay exact.
using Decimal = long double;

namespace StringHelper {

/// The shortest text that reads back as the same number.
std::string NumberText(float value);
std::string NumberText(double value);

/// A value's own text: digits, an enumerator's name (its number when it has none), or the value's ToString().
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    return NumberText(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (const std::string_view name = EnumName(value); !name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
  } else {
    return value.ToString();
  }
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> texts);

/// Fills "{0}", "{1}"... with the arguments; "{{" and "}}" stand for braces. For whole numbers "{0:00}" pads with zeros
/// and "{0:##}" shows nothing for zero. Patterns come from tables, so one that is malformed is kept as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatTexts(pattern, std::initializer_list<std::string>{ToText(args)...});
}

/// "<type>_<value>": equal values of different types give different keys.
template <class T>
std::string GetObjectKey(const T& obj) {
  if constexpr (std::is_null_pointer_v<T>) {
    return "";
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return "string_" + ToText(obj);
  } else {
    return TypeName(typeid(obj)) + '_' + ToText(obj);
  }
}

inline bool IsEmpty(std::string_view str) { return str.empty(); }
/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Removes every match of a regular expression.
std::string TrimSpecial(const std::string& src, const std::string& pattern = "[^a-zA-Z0-9_]+");
/// Replaces each escape made of a backslash, 'u' and four hexadecimal digits by its character.
std::string Unicode2String(std::string_view source);
/// Whether some character occurs twice.
bool HaveRepeat(std::string_view src);
/// What follows the last '/', without the query.
std::string GetUrlFileName(std::string_view url);
/// The line with that number, counting from 0, or "".
std::string ReadLine(std::string_view src, int index);
/// The text as a message quotes it: one longer than `mostBytes` is cut there, between characters, and followed by its
/// size, so that a line costs the same however long the text.
std::string Shortened(std::string_view text, std::size_t mostBytes);

std::vector<std::uint8_t> ToUtf8(std::string_view str);
inline std::vector<std::uint8_t> ToByteArray(std::string_view str) { return ToUtf8(str); }
inline std::vector<std::uint8_t> ToBytes(std::string_view str) { return ToUtf8(str); }
std::string Utf8ToString(std::span<const std::uint8_t> src);
/// Throws std::invalid_argument for an odd length or a pair that is too large for a byte.
std::vector<std::uint8_t> HexToBytes(std::string_view hexString);
/// In upper case.
std::string BytesToHex(std::span<const std::uint8_t> bytes);

/// The names of the plain column types of design tables.
const std::set<std::string, std::less<>>& BaseComnonTypes();
bool IsBaseType(std::string_view typeString);

/// The number, if the whole text is one that fits. White space and a sign may surround it, and a fraction may have
/// commas between its thousands. For uint8_t, int, int64_t, float, double and Decimal.
template <class Number>
std::optional<Number> Parse(std::string_view src);

inline std::uint8_t ToByte(std::string_view src, std::uint8_t def = 0) {
  return Parse<std::uint8_t>(src).value_or(def);
}
inline int ToInt(std::string_view src, int def = -1) { return Parse<int>(src).value_or(def); }
inline std::int64_t ToLong(std::string_view src, std::int64_t def = -1) {
  return Parse<std::int64_t>(src).value_or(def);
}
inline float ToFloat(std::string_view src, float def = -1) { return Parse<float>(src).value_or(def); }
inline double ToDouble(std::string_view src, double def = -1) { return Parse<double>(src).value_or(def); }
inline Decimal ToDecimal(std::string_view src, Decimal def) { return Parse<Decimal>(src).value_or(def); }

}  // namespace StringHelper
