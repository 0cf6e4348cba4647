/*
 * Copies JSON text in one pass, keeping track of whether it is inside a string, and rewrites only
 * numbers outside strings that overflow a double. A JSON parser decodes the escape that Mark
 * writes into the control character that Digits looks for.
 */
#include "core/helpers/huge_numbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace HugeNumbers {
namespace {

constexpr std::string_view kNumberCharacters = "+-.0123456789eE";
/// kMark as JSON writes it: the control character that opens it must be escaped there.
constexpr std::string_view kQuotedMark = "\"\\u0001number beyond any the game can hold: ";
// The first 7 characters are the quote and the six of the escape, which kMark holds as one
// character.
static_assert(kQuotedMark.substr(7) == kMark.substr(1));

bool IsHuge(const std::string& number) {
  errno = 0;
  const double value = std::strtod(number.c_str(), nullptr);
  // A number too close to zero, such as 1e-999, may set ERANGE too, but it is not infinite and so
  // stays unmarked.
  return std::isinf(value) && errno == ERANGE;
}

}  // namespace

std::string Mark(std::string_view json) {
  std::string marked;
  marked.reserve(json.size());
  bool isInString = false;
  for (std::size_t at = 0; at < json.size(); ++at) {
    const char c = json[at];
    if (isInString) {
      marked += c;
      // The character after a backslash is copied unexamined, so an escaped quote does not end the
      // string.
      if (c == '\\' && at + 1 < json.size()) {
        marked += json[++at];
      } else if (c == '"') {
        isInString = false;
      }
      continue;
    }
    if (c == '"') isInString = true;
    if (c != '-' && (c < '0' || c > '9')) {
      marked += c;
      continue;
    }
    const std::size_t end = std::min(json.find_first_not_of(kNumberCharacters, at), json.size());
    const std::string number(json.substr(at, end - at));
    if (IsHuge(number)) {
      marked.append(kQuotedMark).append(number) += '"';
    } else {
      marked += number;
    }
    // The loop's increment then lands on the first character after the number.
    at = end - 1;
  }
  return marked;
}

std::optional<std::string_view> Digits(std::string_view text) {
  if (!text.starts_with(kMark)) return std::nullopt;
  return text.substr(kMark.size());
}

}  // namespace HugeNumbers
