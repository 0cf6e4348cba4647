// What the content baker and the game agree on about baked files. docs/content.md describes the formats.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace BakedFormat {

inline constexpr std::string_view kLayoutExtension = ".xml";
inline constexpr std::string_view kSoundExtension = ".ogg";
inline constexpr std::string_view kFontExtension = ".ttf";
inline constexpr std::string_view kTableExtension = ".table";
inline constexpr std::string_view kBundleExtension = ".bundle";

/// In each folder of pictures, a line per sprite: its name, its texture file, its left, top, width and height in
/// pixels, its width and height in design units, and its left, top, right and bottom border.
inline constexpr std::string_view kSpriteIndex = "sprites.index";

/// A page of an atlas begins with this. A Zstandard frame follows, of red, green, blue and alpha bytes, premultiplied,
/// row by row from the top left. That unpacks several times as fast as a PNG, and is ready for the GPU.
struct PageHeader {
  std::array<char, 4> mark{'P', 'A', 'G', 'E'};
  std::int32_t width = 0;
  std::int32_t height = 0;
};
inline constexpr std::string_view kPageExtension = ".page";

/// The folder of the pieces that layouts share.
inline constexpr std::string_view kPiecesFolder = "Pieces";

/// In each bundle, a line per folder that asset names are relative to.
inline constexpr std::string_view kBundleFolders = "bundle.folders";
/// In the manifest bundle, a line per bundle: its name, then the names of all that it needs.
inline constexpr std::string_view kManifestEntry = "bundle.manifest";

}  // namespace BakedFormat
