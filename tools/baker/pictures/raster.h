// Pixels in memory, and what has to be done to them before a GPU may filter them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Red, green, blue and straight alpha, row by row from the top left.
class Raster {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Raster(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}
  static Raster FromPng(std::string_view bytes);

  std::string ToPng() const;
  /// As it looks over black.
  std::string ToJpeg() const;
  /// See BakedFormat::PageHeader.
  std::string ToPage() const;

  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Copies `source` to (left, top) and repeats its edge pixels for `padding` all round.
  void PasteExtruded(const Raster& source, int left, int top, int padding);

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace baker
