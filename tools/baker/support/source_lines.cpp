/*
 * Turns a source file into its meaningful lines, each with its place, and splits an entry into
 * name and value.
 */
#include "baker/support/source_lines.h"

#include <sstream>

#include "baker/support/io.h"
#include "baker/support/text.h"

namespace baker {

std::vector<SourceLine> ReadSourceLines(const fs::path& file) {
  std::vector<SourceLine> lines;
  std::istringstream input(ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    // Counted before any line is skipped, so places match the file.
    ++number;
    const std::string text(Trim(line));
    // A line starts with its trimmed text only when it has no blanks in front.
    if (!text.empty() && !text.starts_with('#')) lines.push_back({{file, number}, text, !line.starts_with(text)});
  }
  return lines;
}

std::pair<std::string, std::string> SplitEntry(std::string_view text) {
  // Only the first colon splits: "a: b:c" gives "a" and "b:c".
  const std::size_t colon = text.find(':');
  if (colon == text.npos) throw std::runtime_error("expected a name and a colon");
  return {std::string(Trim(text.substr(0, colon))), std::string(Trim(text.substr(colon + 1)))};
}

}  // namespace baker
