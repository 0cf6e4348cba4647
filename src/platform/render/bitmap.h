// A picture in main memory, and its conversion from and to PNG and JPEG.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"

/// A width and a height in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  bool operator==(const PixelSize&) const = default;
};

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;
};

/// Pixels with straight alpha, row by row from the top left.
class Bitmap {
 public:
  static constexpr int kDefaultJpegQuality = 75;
  /// The longest side that is accepted: over twice the longest of the game's own pictures, and short enough that a
  /// picture of a few kilobytes from outside that claims it unpacks into no more than 64 MB.
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = {});

  /// Reads the bytes of a PNG or JPEG file; nothing when they are neither, or damaged.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// Like Decode(), but a JPEG file is shrunk as it is decoded, by a half, a quarter or an eighth, to the smallest size
  /// whose shorter side keeps `leastSide` pixels. The decoder scales the picture's blocks, so a phone's photo of 48
  /// megapixels takes no more memory than its eighth would. Nothing when the result would still be over kMaxSide, or
  /// when the decoder would need more than a phone's photo takes, as a large progressive file would.
  static std::optional<Bitmap> DecodeShrunk(std::string_view bytes, int leastSide);
  /// The size that such a file states, without decoding it.
  static std::optional<PixelSize> PeekSize(std::string_view bytes);
  /// Whether the bytes begin as a JPEG file does.
  static bool IsJpeg(std::string_view bytes);

  std::string EncodePng() const;
  /// `quality` runs from 1 to 100. Alpha is dropped.
  std::string EncodeJpeg(int quality = kDefaultJpegQuality) const;

  PixelSize Size() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Pixel& At(int x, int y) { return pixels_[y * size_.width + x]; }
  Pixel At(int x, int y) const { return pixels_[y * size_.width + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  bool IsOpaque() const;
  void FlipVertically();

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};
