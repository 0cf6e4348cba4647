/*
 * Paints each sprite to its own PNG in a scratch folder, writes an SVG sheet beside them that
 * refers to those PNGs by number, and has the painter turn the sheet into the PNG it answers. The
 * scratch folder has to last until the sheet is painted, because the sheet holds references and
 * not the images themselves.
 */
#include "baker/pictures/contact_sheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "baker/support/io.h"
#include "baker/support/parallel.h"
#include "platform/device/temporary_folder.h"

namespace baker {
namespace {

// In pixels.
constexpr float kSheetWidth = 1600;
constexpr float kGap = 12;
constexpr float kLabelHeight = 18;
constexpr float kLetterWidth = 7;
constexpr float kLongestSideAtZoomOne = 384;

std::vector<Picture> ReadAll(const std::vector<fs::path>& sources, const Painter& painter) {
  std::vector<Picture> pictures;
  for (const fs::path& source : sources) {
    for (const fs::path& file : fs::is_directory(source) ? ListFiles(source) : std::vector{source}) {
      // Files are read one at a time, so two files may hold sprites of the same name; within one
      // file that still throws.
      if (file.extension() == ".svg") std::ranges::move(painter.Read({file}), std::back_inserter(pictures));
    }
  }
  if (pictures.empty()) throw BakeError({sources.front()}, "no sprites to show");
  return pictures;
}

// Shrinks but never enlarges beyond `zoom`. At zoom 2 the longest side may be 768, so a 1000 by
// 500 sprite is shown at 768 by 384 and a 100 by 50 one at 200 by 100.
Vec2 ShownSize(const Picture& picture, float zoom) {
  const float longestSide = std::min(kLongestSideAtZoomOne * zoom, kSheetWidth - 2 * kGap);
  return picture.size * std::min(zoom, longestSide / std::max(picture.size.x, picture.size.y));
}

std::string Cell(std::size_t index, const std::string& label, Vec2 corner, Vec2 size) {
  return fmt::format(R"svg(<g transform="translate({0} {1})"><text y="-5">{2}</text>
      <rect width="{3}" height="{4}" fill="#6f6a8c"/><image href="{5}.png" width="{3}" height="{4}"/></g>)svg",
                     corner.x, corner.y + kLabelHeight, label, size.x, size.y, index);
}

std::string LayOut(const std::vector<Picture>& pictures, float zoom) {
  std::string cells;
  Vec2 corner(kGap);
  float bottom = 0;
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const Picture& picture = pictures[index];
    const Vec2 size = ShownSize(picture, zoom);
    // A long name can be wider than its sprite, so the cell takes the wider of the two, with the
    // label's width estimated from its letter count.
    const float width = std::max(size.x, kLetterWidth * static_cast<float>(picture.name.size()));
    // `bottom` is the lowest edge so far, so a new row clears even the tallest cell above it.
    if (corner.x + width + kGap > kSheetWidth) corner = {kGap, bottom};
    cells += Cell(index, picture.name, glm::round(corner), size);
    corner.x += width + kGap;
    bottom = std::max(bottom, corner.y + kLabelHeight + size.y + kGap);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Fredoka"
      font-size="13" fill="white"><rect width="100%" height="100%" fill="#45405e"/>{}</svg>)",
                     kSheetWidth, bottom, cells);
}

}  // namespace

std::string PaintContactSheet(const std::vector<fs::path>& sources, float zoom, const Painter& painter) {
  const std::vector<Picture> pictures = ReadAll(sources, painter);
  const TemporaryFolder scratch;
  ParallelFor(pictures.size(), [&](std::size_t index) {
    WriteFile(scratch.Path() / fmt::format("{}.png", index), painter.Paint(pictures[index]));
  });
  const fs::path sheet = scratch.Path() / "sheet.svg";
  WriteFile(sheet, LayOut(pictures, zoom));
  return painter.PaintFile(sheet);
}

}  // namespace baker
