// One sprite as its source describes it, and the reading of sources.
#pragma once

#include <string>
#include <vector>

#include "baker/pictures/art_library.h"
#include "core/geometry.h"

namespace baker {

enum class PictureFormat {
  Atlas,    ///< Shares a page with the others of its folder.
  Page,     ///< A page of its own, so that it is loaded without the others.
  Texture,  ///< A PNG of its own, which can wrap round.
  Jpeg,     ///< Opaque, and a file of its own.
};

struct Picture {
  std::string name;
  SourcePlace place;
  Vec2 size;  ///< In design units.
  Insets border;
  int pixelWidth = 0;
  int pixelHeight = 0;
  PictureFormat format = PictureFormat::Atlas;
  /// Complete, but for the figures of its icons.
  std::string svg;
};

/// The pictures of `files`, each a single <svg> or a <sheet> of sprites.
std::vector<Picture> ReadPictures(const std::vector<fs::path>& files, const ArtLibrary& studio);

}  // namespace baker
