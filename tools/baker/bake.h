// Bakes a content folder into the assets that the game loads. docs/content.md describes the sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

struct BakeSettings {
  std::filesystem::path content;
  std::filesystem::path output;
  /// The game's content folder, whose Art folder and packages any content may draw on.
  std::filesystem::path studio;
  std::filesystem::path cache;
  /// The first line of the bundle list: "build code|app version".
  std::string release;
};

/// Answers the errors. Each begins with the source file, and the line where one is known.
std::vector<std::string> Bake(const BakeSettings& settings);

}  // namespace baker
