#include "data/download/asset_list.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "framework/config/logger.h"

namespace {

constexpr std::size_t kShownLineBytes = 120;

/// Takes the text up to the next of `separators`, and that separator, off `text`.
std::string_view TakeField(std::string_view& text, std::string_view separators) {
  const std::string_view field = text.substr(0, text.find_first_of(separators));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

}  // namespace

bool AssetListEntry::Matches(const std::filesystem::path& file) const {
  return std::filesystem::is_regular_file(file) && EncryptHelper::FileMD5(file) == md5;
}

std::vector<AssetListEntry> ParseAssetList(std::string_view text) {
  constexpr std::string_view kLineBreaks = "\r\n";
  std::vector<AssetListEntry> entries;
  std::unordered_set<std::string_view> paths;
  std::size_t skipped = 0;
  std::size_t repeated = 0;
  std::string firstSkipped;
  TakeField(text, kLineBreaks);
  while (!text.empty()) {
    const std::string_view line = TakeField(text, kLineBreaks);
    if (line.empty()) continue;
    std::string_view fields = line;
    const std::string_view path = TakeField(fields, "|");
    // In an address, what follows '?' or '#' is no longer the path.
    if (path != line && FileHelper::IsContainedPath(path) && path.find_first_of("?#") == std::string_view::npos) {
      // A file is one file, however often a list names it; the first line counts.
      if (paths.insert(path).second) {
        entries.push_back({std::string(path), std::string(TakeField(fields, "|"))});
      } else {
        ++repeated;
      }
    } else if (skipped++ == 0) {
      firstSkipped = line.substr(0, kShownLineBytes);
    }
  }
  // Once for the whole list, which may have any number of such lines.
  if (skipped > 0) {
    CLoger::LogWarning(
        fmt::format("Skipped {} lines of the asset list, the first: {}", skipped, CLoger::Escape(firstSkipped)));
  }
  if (repeated > 0)
    CLoger::LogWarning(fmt::format("Skipped {} lines of the asset list that name a file again", repeated));
  return entries;
}
