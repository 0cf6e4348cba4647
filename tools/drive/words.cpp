/*
 * Splits a line by moving a view along it, without copying the line, so the caller's text must
 * outlive the Words. The constructor and every method leave rest_ trimmed at both ends or empty,
 * which is why AtEnd need only test for emptiness and Next can start reading at once.
 */
#include "drive/words.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // With nothing but spaces, npos is cut down to the size and all is removed. Below, npos + 1 then
  // wraps to 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

std::string_view WithoutComment(std::string_view line) {
  const auto isGap = [line](std::size_t at) { return at >= line.size() || kSpaces.find(line[at]) != kSpaces.npos; };
  for (std::size_t at = line.find('#'); at != line.npos; at = line.find('#', at + 1)) {
    // "step 1 # slow" is cut to "step 1 ", while "Card#2" and "Card #2" stay whole.
    if ((at == 0 || isGap(at - 1)) && isGap(at + 1)) return line.substr(0, at);
  }
  return line;
}

std::optional<double> ParseFinite(std::string_view text) {
  const std::optional<double> number = ParseNumber<double>(text);
  // Infinity and NaN count as words, not numbers.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

Words::Words(std::string_view line) : rest_(Trimmed(WithoutComment(line))) {}

std::string Words::Next() {
  if (AtEnd()) throw std::invalid_argument("An argument is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
  rest_ = Trimmed(rest_.substr(word.size()));
  return std::string(word);
}

double Words::NextNumber() {
  const std::string word = Next();
  if (const auto number = ParseFinite(word)) return *number;
  throw std::invalid_argument("\"" + word + "\" is not a number");
}

std::string Words::Rest() { return std::string(std::exchange(rest_, {})); }

std::optional<double> Words::TakeLastNumber() {
  // As rest_ is trimmed, a gap means that a word stands before it.
  const std::size_t gap = rest_.find_last_of(kSpaces);
  if (gap == rest_.npos) return std::nullopt;
  const std::optional<double> number = ParseFinite(rest_.substr(gap + 1));
  if (number) rest_ = Trimmed(rest_.substr(0, gap));
  return number;
}
