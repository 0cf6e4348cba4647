// Takes a line of a script apart, word by word.
#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The number that is the whole of `text`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

/// What cannot be read throws std::invalid_argument.
class Words {
 public:
  /// Drops the line's comment, which starts at a '#' that stands as a word of its own.
  explicit Words(std::string_view line);

  bool AtEnd() const { return rest_.empty(); }
  std::string Next();
  double NextNumber();
  /// Everything that is left, with its inner spaces.
  std::string Rest();
  /// Takes the last word off when it is a number and not the only word. Node names may hold spaces, so a command with a
  /// path is read from its end.
  std::optional<double> TakeLastNumber();

 private:
  std::string_view rest_;
};
