// Draws pictures through rsvg-convert, with our figures and typefaces. Any thread may use it.
#pragma once

#include <future>
#include <map>
#include <string>

#include "baker/pictures/picture.h"
#include "baker/support/cache.h"

namespace baker {

class Painter {
 public:
  /// `studio` is the game's content folder, with its Art folder and its installed packages.
  Painter(fs::path studio, Cache& cache);

  /// The files that any picture may depend on, besides its own source.
  std::vector<fs::path> SharedSources() const;

  std::vector<Picture> Read(const std::vector<fs::path>& files) const;

  /// Stands for everything that the picture's pixels depend on.
  std::string RecipeOf(const Picture& picture) const;

  /// As a PNG, from the cache when it is there.
  std::string Paint(const Picture& picture) const;

  /// Draws a file of plain SVG as a PNG.
  std::string PaintFile(const fs::path& svg) const;

 private:
  using Figures = std::map<std::string, std::string>;

  std::vector<fs::path> ArtFiles() const;
  std::string WithFigures(const std::string& svg) const;

  fs::path studio_;
  Cache& cache_;
  std::string packagesDigest_;
  // Each is made by the first thread that needs it, and most runs need none.
  std::shared_future<std::unique_ptr<ArtLibrary>> art_;
  std::shared_future<Figures> figures_;
  std::shared_future<fs::path> fontSettings_;
};

}  // namespace baker
