// Takes a line of a script apart, word by word.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/helpers/parse_number.h"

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
