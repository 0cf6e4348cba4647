// The strict reading of numbers that file formats need. StringHelper::Parse is the lenient one.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// The number that is the whole of `text`, with no white space and no '+'. An integer may be given its base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}
