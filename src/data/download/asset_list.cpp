#include "data/download/asset_list.h"

#include <algorithm>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "framework/config/logger.h"

namespace {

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
  TakeField(text, kLineBreaks);
  while (!text.empty()) {
    const std::string_view line = TakeField(text, kLineBreaks);
    if (line.empty()) continue;
    std::string_view fields = line;
    const std::string_view path = TakeField(fields, "|");
    // In an address, what follows '?' or '#' is no longer the path.
    if (path != line && FileHelper::IsContainedPath(path) && path.find_first_of("?#") == std::string_view::npos) {
      entries.push_back({std::string(path), std::string(TakeField(fields, "|"))});
    } else {
      CLoger::LogWarning("Skipped a line of the asset list: " + std::string(line));
    }
  }
  return entries;
}
