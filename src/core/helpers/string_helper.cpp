/*
 * Turns text into other text, numbers or bytes, keeping no state between calls but one fixed set
 * of type names. Pattern filling works on arguments already made into strings: FormatTexts walks
 * the pattern, FillPlaceholder picks the argument and ApplyDigitPattern pads it. Reading numbers
 * rests on ParseNumber, and whatever must respect whole characters rests on Unicode. Input that
 * does not fit mostly comes back unchanged or as an empty result, while HexToBytes and TrimSpecial
 * can throw.
 */
#include "core/helpers/string_helper.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/parse_number.h"
#include "core/helpers/unicode.h"

namespace StringHelper {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// Shows a whole number with as many digits as the pattern has zeros, or more if it needs them.
std::string ApplyDigitPattern(const std::string& text, std::string_view pattern) {
  // The sign is set aside so that the zeros go between it and the digits: "-5" with "000" gives
  // "-005".
  const bool negative = text.starts_with('-');
  const auto magnitude = ParseNumber<std::uint64_t>(std::string_view(text).substr(negative ? 1 : 0));
  // An argument that is no whole number, or a pattern with anything but '#' and '0', leaves the
  // text as it was.
  if (!magnitude || pattern.empty() || pattern.find_first_not_of("#0") != kNowhere) return text;
  const auto width = std::ranges::count(pattern, '0');
  // Zero shows only the digits that the pattern demands: "00" gives "00", and "##" gives an empty
  // text.
  if (*magnitude == 0) return std::string(width, '0');
  return fmt::format("{}{:0>{}}", negative ? "-" : "", *magnitude, width);
}

/// The text for what stands between a pair of braces, if that names an argument.
std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const std::string> texts) {
  const std::size_t colon = placeholder.find(':');
  const auto index = ParseNumber<std::size_t>(placeholder.substr(0, colon));
  // No result here makes FormatTexts copy the placeholder as plain text.
  if (!index || *index >= texts.size()) return std::nullopt;
  return colon == kNowhere ? texts[*index] : ApplyDigitPattern(texts[*index], placeholder.substr(colon + 1));
}

constexpr std::size_t kEscapeLength = 6;

/// The UTF-16 unit of the escape that `text` begins with.
std::optional<std::uint16_t> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || !(text.starts_with("\\u") || text.starts_with("\\U"))) return std::nullopt;
  return ParseNumber<std::uint16_t>(text.substr(2, 4), 16);
}

// Moves letters by their distance from `from`: 'C' is 2 past 'A' and so becomes 'c', 2 past 'a'.
// The bytes of characters beyond ASCII fall outside both ranges and stay whole.
std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

}  // namespace

std::string NumberText(float value) { return fmt::to_string(value); }

std::string NumberText(double value) { return fmt::to_string(value); }

// Each turn takes either a whole placeholder or one piece of plain text off the front, so
// "{0}/{1:00}" with "a" and "7" gives "a/07". Filled text goes straight to the result and is not
// searched again, so braces inside an argument stay as they are.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> texts) {
  std::string result;
  while (!pattern.empty()) {
    const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : kNowhere;
    if (const auto filled = close == kNowhere ? std::nullopt : FillPlaceholder(pattern.substr(1, close - 1), texts)) {
      result += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      result += pattern.front();
      // A doubled brace adds one brace but is taken off whole; a single one that opens no valid
      // placeholder is copied like a letter.
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return result;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  return first == kNowhere ? std::string_view() : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // After the last piece `end` is npos, and npos + 1 wraps to 0, so the final remove_prefix takes
  // nothing before the loop stops. An empty text therefore gives one empty piece.
  for (std::size_t end = 0; end != kNowhere; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match everywhere without end, so it changes nothing. What was put in is
  // not searched again: replacing "aa" by "a" in "aaa" gives "aa".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != kNowhere; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

// The expression is compiled at each call, and a malformed one throws std::regex_error.
std::string TrimSpecial(const std::string& src, const std::string& pattern) {
  return std::regex_replace(src, std::regex(pattern), "");
}

std::string Unicode2String(std::string_view source) {
  std::string result;
  while (!source.empty()) {
    const auto unit = LeadingEscape(source);
    if (!unit) {
      result += source.front();
      source.remove_prefix(1);
      continue;
    }
    source.remove_prefix(kEscapeLength);
    // When no escape follows, the 0 stands in, which is no low surrogate and so joins with
    // nothing. A second escape that does not pair stays in `source` for the next turn.
    const auto paired = Unicode::JoinSurrogates(*unit, LeadingEscape(source).value_or(0));
    if (paired) source.remove_prefix(kEscapeLength);
    Unicode::Append(result, paired.value_or(*unit));
  }
  return result;
}

bool HaveRepeat(std::string_view src) {
  std::set<char32_t> seen;
  while (!src.empty()) {
    // Compares characters, not bytes; malformed sequences all read as kReplacement, so two of them
    // count as a repeat.
    if (!seen.insert(Unicode::TakeCharacter(src)).second) return true;
  }
  return false;
}

std::string GetUrlFileName(std::string_view url) {
  // The query goes first because it may hold a '/' itself: "a/b.png?x=/c" gives "b.png". Without
  // any '/', rfind's npos + 1 is 0 and the whole text is kept.
  url = url.substr(0, url.find('?'));
  return std::string(url.substr(url.rfind('/') + 1));
}

std::string ReadLine(std::string_view src, int index) {
  // "\r\n" must be replaced before "\r", or each such line end would count as two and shift the
  // later numbers.
  const auto lines = Split(Replace(Replace(src, "\r\n", "\n"), "\r", "\n"), '\n');
  return index >= 0 && index < std::ssize(lines) ? lines[index] : "";
}

std::string Shortened(std::string_view text, std::size_t mostBytes) {
  if (text.size() <= mostBytes) return std::string(text);
  // Steps back off the tail bytes of a split character: "aéb" is 4 bytes, and a limit of 2 falls
  // inside 'é', so the cut moves to 1. The limit does not cover the suffix.
  std::size_t cut = mostBytes;
  while (cut > 0 && !Unicode::BeginsCharacter(text[cut])) --cut;
  return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

std::vector<std::uint8_t> ToUtf8(std::string_view str) { return {str.begin(), str.end()}; }

std::string Utf8ToString(std::span<const std::uint8_t> src) { return {src.begin(), src.end()}; }

std::vector<std::uint8_t> HexToBytes(std::string_view hexString) {
  if (hexString.size() % 2 != 0) throw std::invalid_argument("The hexString length is odd number!");
  const std::string digits = ToUpper(hexString);
  // Relies on the digits being in upper case already: "1f" becomes "1F", then 1 * 16 + 15 = 31.
  const auto nibble = [](unsigned char digit) { return digit <= '9' ? digit - '0' : digit - 'A' + 10; };
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int value = nibble(digits[i]) * 16 + nibble(digits[i + 1]);
    if (value > UINT8_MAX) throw std::invalid_argument(Format("The hexString is illegal! pos:{0}", digits[i]));
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  return bytes;
}

// The format applies to each byte, so 1 and 171 give "01AB"; the padding keeps two digits to a
// byte, as HexToBytes needs.
std::string BytesToHex(std::span<const std::uint8_t> bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

const std::set<std::string, std::less<>>& BaseComnonTypes() {
  // Built at the first call and shared afterwards; std::less<> lets a string_view be looked up
  // without making a string.
  static const std::set<std::string, std::less<>> types = {"bool",   "char",   "byte",    "sbyte", "short",
                                                           "ushort", "int",    "uint",    "float", "long",
                                                           "double", "string", "decimal", "enum"};
  return types;
}

bool IsBaseType(std::string_view typeString) { return BaseComnonTypes().contains(typeString); }

template <class Number>
std::optional<Number> Parse(std::string_view src) {
  src = Trim(src);
  // "+-5" keeps its plus, since dropping it would let the rest pass as -5.
  if (src.starts_with('+') && !src.starts_with("+-")) src.remove_prefix(1);
  if constexpr (std::floating_point<Number>) {
    const auto value = ParseNumber<Number>(Replace(src, ",", ""));
    // Infinity and NaN count as no number, so callers get their default instead.
    return value && std::isfinite(*value) ? value : std::nullopt;
  } else {
    return ParseNumber<Number>(src);
  }
}

// The template's body is visible only here, so a further number type needs its own line or its
// callers will not link.
template std::optional<std::uint8_t> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);
template std::optional<Decimal> Parse(std::string_view);

}  // namespace StringHelper
