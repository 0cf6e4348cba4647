/*
 * Splits attribute text into trimmed items that are views into the caller's text, and reads
 * numbers on top of that.
 */
#include "platform/layout/text_lists.h"

#include <algorithm>

#include "core/helpers/parse_number.h"

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const std::string_view item = text.substr(0, text.find(separator));
    // The last item has no separator after it, hence the minimum.
    text.remove_prefix(std::min(item.size() + 1, text.size()));
    if (const std::size_t first = item.find_first_not_of(' '); first != std::string_view::npos) {
      items.push_back(item.substr(first, item.find_last_not_of(' ') + 1 - first));
    }
  }
  return items;
}

// Blank text gives an empty list, not a failure.
std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view item : SplitList(text, ' ')) {
    const std::optional<float> number = ParseNumber<float>(item);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}
