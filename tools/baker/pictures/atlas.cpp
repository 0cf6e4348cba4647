#include "baker/pictures/atlas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <fmt/core.h>

#include "baker/pictures/raster.h"
#include "baker/support/bake_error.h"
#include "baker/support/parallel.h"
#include "platform/assets/baked_format.h"

namespace baker {
namespace {

/// Raise it after changing how pages are put together or encoded, so that cached ones are not used.
constexpr int kRevision = 2;
constexpr int kPageSide = 2048;
constexpr int kWidthStep = 16;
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
  const std::string_view extension = picture.format == PictureFormat::Jpeg      ? ".jpg"
                                     : picture.format == PictureFormat::Texture ? ".png"
                                                                                : BakedFormat::kPageExtension;
  const PictureFormat format = picture.format == PictureFormat::Atlas ? PictureFormat::Page : picture.format;
  return {picture.name + std::string(extension), format, picture.pixelWidth, picture.pixelHeight, {{&picture}}};
}

/// Fills a page of that width from the top, with each picture as high up as it goes, and takes those that fit out of
/// `pictures`.
Page FillPage(std::vector<const Picture*>& pictures, int pageWidth) {
  Page page;
  // How far down each strip of the page is filled.
  std::vector<int> skyline(pageWidth / kPadding);
  std::vector<const Picture*> rest;
  for (const Picture* picture : pictures) {
    const int strips = CellSide(picture->pixelWidth) / kPadding;
    int top = kPageSide;
    auto best = skyline.begin();
    for (auto first = skyline.begin(); skyline.end() - first >= strips; ++first) {
      if (first != skyline.begin() && first[-1] == *first) continue;
      if (const int filled = *std::max_element(first, first + strips); filled < top) {
        top = filled;
        best = first;
      }
    }
    const int bottom = top + CellSide(picture->pixelHeight);
    if (bottom > kPageSide) {
      rest.push_back(picture);
      continue;
    }
    const int left = static_cast<int>(best - skyline.begin()) * kPadding;
    std::fill_n(best, strips, bottom);
    page.placements.push_back({picture, left + kPadding, top + kPadding});
    page.width = std::max(page.width, left + strips * kPadding);
    page.height = std::max(page.height, bottom);
  }
  pictures = std::move(rest);
  return page;
}

/// Takes one page's worth out of `pictures`. When that is all of them, it is at the width that wastes least memory.
Page TakePage(std::vector<const Picture*>& pictures) {
  const std::vector<const Picture*> all = pictures;
  Page best = FillPage(pictures, kPageSide);
  for (int width = kPageSide - kWidthStep; pictures.empty() && width > 0; width -= kWidthStep) {
    std::vector<const Picture*> rest = all;
    Page page = FillPage(rest, width);
    if (rest.empty() && page.width * page.height < best.width * best.height) best = std::move(page);
  }
  return best;
}

std::vector<Page> Pack(std::vector<const Picture*> pictures) {
  std::ranges::stable_sort(pictures, std::greater(), &Picture::pixelHeight);
  std::vector<Page> pages;
  while (!pictures.empty()) {
    const std::string file = fmt::format("sprites.{}{}", pages.size(), BakedFormat::kPageExtension);
    pages.emplace_back(TakePage(pictures)).file = file;
  }
  return pages;
}

std::vector<Page> LayOut(const std::vector<Picture>& pictures) {
  std::vector<const Picture*> sharing;
  for (const Picture& picture : pictures) {
    if (SharesPage(picture)) sharing.push_back(&picture);
  }
  std::vector<Page> pages = Pack(std::move(sharing));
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
    const Raster sprite = Raster::FromPng(painter.Paint(*picture));
    raster.PasteExtruded(sprite, left, top, page.format == PictureFormat::Atlas ? kPadding : 0);
  });
  return page.format == PictureFormat::Texture ? raster.ToPng() : raster.ToPage();
}

/// The width and height that an encoded page says it has: a page of an atlas, or a PNG. Nothing for a JPEG, which
/// holds one picture whole.
std::optional<std::pair<int, int>> SizeOf(const std::string& encoded) {
  BakedFormat::PageHeader header;
  if (encoded.size() >= sizeof header && encoded.compare(0, header.mark.size(), header.mark.data(), 4) == 0) {
    std::memcpy(&header, encoded.data(), sizeof header);
    return std::pair{header.width, header.height};
  }
  // The IHDR chunk comes first, its width and height big-endian from byte 16.
  constexpr std::size_t kPngSize = 16;
  constexpr std::string_view kPngMark = "\x89PNG";
  if (encoded.size() < kPngSize + 8 || !encoded.starts_with(kPngMark)) return std::nullopt;
  const auto bigEndian = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(encoded[at + i]);
    return value;
  };
  return std::pair{bigEndian(kPngSize), bigEndian(kPngSize + 4)};
}

/// Every sprite's rectangle lies within its page, as the page came from the cache: one outside would be drawn as a
/// sliver of its neighbours.
void CheckPlacements(const Page& page, const std::string& encoded, const fs::path& folder) {
  const auto size = SizeOf(encoded);
  if (!size) return;
  const auto [width, height] = *size;
  for (const auto& [picture, left, top] : page.placements) {
    if (left >= 0 && top >= 0 && left + picture->pixelWidth <= width && top + picture->pixelHeight <= height) continue;
    throw BakeError(picture->place, fmt::format("{} lies at {} {}, {} by {} pixels, outside its page {}, {} by {}",
                                                picture->name, left, top, picture->pixelWidth, picture->pixelHeight,
                                                (folder / page.file).string(), width, height));
  }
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
    CheckPlacements(pages[index], encoded[index], folder);
    files[folder / pages[index].file] = std::move(encoded[index]);
    files[folder / BakedFormat::kSpriteIndex] += IndexOf(pages[index]);
  }
  return files;
}

}  // namespace baker
