/*
 * Cuts source text into words, numbers and ranges, checks names and makes digests; a malformed
 * number or name is quoted in the error, without its place in the source.
 */
#include "baker/support/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace baker {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
    // At the last word `end` is npos: substr stops at the end of the text, and the next search
    // finds nothing, which ends the loop.
    const std::size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

double ToNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars stops at the first character that it cannot use, so "12px" is caught by `end`. It
  // accepts "inf" and "nan", hence the test for finiteness.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

std::vector<std::string> ExpandRanges(std::string_view text) {
  std::vector<std::string> values;
  for (const std::string& word : Words(text)) {
    const std::size_t dots = word.find("..");
    if (dots == word.npos) {
      values.push_back(word);
      continue;
    }
    // "3..5" gives 3, 4 and 5, while "5..3" gives nothing. Ends with a fraction are rounded to
    // whole numbers.
    const long last = std::lround(ToNumber(word.substr(dots + 2)));
    for (long value = std::lround(ToNumber(word.substr(0, dots))); value <= last; ++value) {
      values.push_back(std::to_string(value));
    }
  }
  return values;
}

void CheckAssetName(std::string_view name) {
  const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
  if (name.empty() || !std::ranges::all_of(name, isAllowed)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a name of letters, digits, '_' and '-'", name));
  }
}

int LineAt(std::string_view text, std::size_t offset) {
  // Only newlines before `offset` count, so a newline belongs to the line it ends. An offset past
  // the end gives the last line.
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits for each byte, zeros included, make 32 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace baker
