// Whole-file reads and writes that throw when they fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Creates the folder when missing. The file appears whole or not at all, even to another baker running alongside.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files in and below `folder`, sorted, without hidden ones and installed packages. None when it is missing.
std::vector<fs::path> ListFiles(const fs::path& folder);

/// Text that changes whenever one of the files is written to, replaced or renamed.
std::string StampOf(const std::vector<fs::path>& files);

}  // namespace baker
