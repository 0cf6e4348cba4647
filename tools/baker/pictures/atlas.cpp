#include "baker/pictures/atlas.h"

#include <algorithm>

#include <fmt/core.h>

#include "baker/pictures/raster.h"
#include "baker/support/parallel.h"
#include "platform/assets/baked_format.h"

namespace baker {
namespace {

/// Raise it after changing how pages are put together or encoded, so that cached ones are not used.
constexpr int kRevision = 1;
constexpr int kPageSide = 2048;
/// In pixels. Cells also start on multiples of it, so that neighbours stay apart at a quarter of the size.
constexpr int kPadding = 4;

struct Placement {
  const Picture* picture;
  int left = 0;
  int top = 0;
};

/// One texture file.
struct Page {
  std::string file;
  PictureFormat format = PictureFormat::Atlas;
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;
};

int CellSide(int pixels) { return (pixels + kPadding - 1) / kPadding * kPadding + 2 * kPadding; }

bool SharesPage(const Picture& picture) {
  return picture.format == PictureFormat::Atlas &&
         CellSide(std::max(picture.pixelWidth, picture.pixelHeight)) <= kPageSide;
}

Page OwnPage(const Picture& picture) {
  const bool isJpeg = picture.format == PictureFormat::Jpeg;
  return {picture.name + (isJpeg ? ".jpg" : ".png"),
          isJpeg ? PictureFormat::Jpeg : PictureFormat::Texture,
          picture.pixelWidth,
          picture.pixelHeight,
          {{&picture}}};
}

/// Puts each picture, tallest first, on the first shelf that has room for it.
std::vector<Page> PackShelves(std::vector<const Picture*> pictures) {
  struct Shelf {
    std::size_t page;
    int top;
    int filled = 0;
  };
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
  std::ranges::stable_sort(pictures, std::greater(), &Picture::pixelHeight);
  for (const Picture* picture : pictures) {
    const int width = CellSide(picture->pixelWidth);
    const int height = CellSide(picture->pixelHeight);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.filled + width <= kPageSide; });
    if (shelf == shelves.end()) {
      auto page = std::ranges::find_if(pages, [&](const Page& p) { return p.height + height <= kPageSide; });
      if (page == pages.end()) page = pages.insert(page, {.file = fmt::format("sprites.{}.png", pages.size())});
      shelf = shelves.insert(shelf, {static_cast<std::size_t>(page - pages.begin()), page->height});
      page->height += height;
    }
    Page& page = pages[shelf->page];
    page.placements.push_back({picture, shelf->filled + kPadding, shelf->top + kPadding});
    shelf->filled += width;
    page.width = std::max(page.width, shelf->filled);
  }
  return pages;
}

std::vector<Page> LayOut(const std::vector<Picture>& pictures) {
  std::vector<const Picture*> sharing;
  for (const Picture& picture : pictures) {
    if (SharesPage(picture)) sharing.push_back(&picture);
  }
  std::vector<Page> pages = PackShelves(std::move(sharing));
  for (const Picture& picture : pictures) {
    if (!SharesPage(picture)) pages.push_back(OwnPage(picture));
  }
  return pages;
}

std::string RecipeOf(const Page& page, const Painter& painter) {
  std::string recipe = fmt::format("page {} {}", kRevision, static_cast<int>(page.format));
  for (const auto& [picture, left, top] : page.placements) {
    recipe += fmt::format(", {} at {} {}", painter.RecipeOf(*picture), left, top);
  }
  return recipe;
}

std::string Compose(const Page& page, const Painter& painter) {
  if (page.format == PictureFormat::Jpeg) {
    return Raster::FromPng(painter.Paint(*page.placements.front().picture)).ToJpeg();
  }
  Raster raster(page.width, page.height);
  ParallelFor(page.placements.size(), [&](std::size_t index) {
    const auto& [picture, left, top] = page.placements[index];
    Raster sprite = Raster::FromPng(painter.Paint(*picture));
    sprite.Bleed(kPadding);
    raster.PasteExtruded(sprite, left, top, page.format == PictureFormat::Atlas ? kPadding : 0);
  });
  return raster.ToPng();
}

std::string IndexOf(const Page& page) {
  std::string lines;
  for (const auto& [picture, left, top] : page.placements) {
    const Insets& border = picture->border;
    lines += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", picture->name, page.file, left, top,
                         picture->pixelWidth, picture->pixelHeight, picture->size.x, picture->size.y, border.left,
                         border.top, border.right, border.bottom);
  }
  return lines;
}

}  // namespace

BakedFiles BakeAtlas(const std::vector<fs::path>& sources, const fs::path& folder, const Painter& painter,
                     Cache& cache) {
  const std::vector<Picture> pictures = painter.Read(sources);
  const std::vector<Page> pages = LayOut(pictures);
  std::vector<std::string> encoded(pages.size());
  ParallelFor(pages.size(), [&](std::size_t index) {
    encoded[index] = cache.Get(RecipeOf(pages[index], painter), [&] { return Compose(pages[index], painter); });
  });

  BakedFiles files;
  for (std::size_t index = 0; index < pages.size(); ++index) {
    files[folder / pages[index].file] = std::move(encoded[index]);
    files[folder / BakedFormat::kSpriteIndex] += IndexOf(pages[index]);
  }
  return files;
}

}  // namespace baker
