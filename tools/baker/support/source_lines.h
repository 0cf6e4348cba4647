// Sources that are read a line at a time: font lists, word lists and effect recipes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "baker/support/bake_error.h"

namespace baker {

struct SourceLine {
  SourcePlace place;
  std::string text;  ///< Trimmed.
  bool isIndented = false;
};

/// Without the blank lines and those that begin with '#'.
std::vector<SourceLine> ReadSourceLines(const fs::path& file);

/// The trimmed halves of "name: value". Throws when there is no colon.
std::pair<std::string, std::string> SplitEntry(std::string_view text);

}  // namespace baker
