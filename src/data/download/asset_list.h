// The list of asset bundles: a first line of build code and app version, then "path|md5" for each file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct AssetListEntry {
  std::string path;
  std::string md5;

  /// Whether `file` is there and has this digest.
  bool Matches(const std::filesystem::path& file) const;
};

/// The lines after the first, one for each path. The list may come from anybody on the network, so a line that is
/// malformed, whose path could lead out of its folder, or that names a path again, is logged and skipped.
std::vector<AssetListEntry> ParseAssetList(std::string_view text);
