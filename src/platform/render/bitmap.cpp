/*
 * Reads the size out of PNG and JPEG headers, decodes files into pixels, and encodes pixels
 * through SDL_image without touching the disk. PeekSize() picks a header reader by signature and
 * checks the sides it finds. Decode() hands JPEG bytes to DecodeShrunk() and copies the rows of a
 * decoded surface for the rest. Both encoders write through Collect(), so an empty string stands
 * for failure as well as for a bitmap without pixels.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <SDL_image.h>

#include "platform/render/gl/sdl_surface.h"

namespace {
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";

/// 0 when the bytes end too soon.
unsigned BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  unsigned value = 0;
  // The bytes are taken as unsigned, since a negative char would spread its sign over the higher
  // bits. 01 02 gives 1 << 8 | 2 = 258.
  for (const unsigned char byte : bytes.substr(offset, length)) value = value << 8 | byte;
  return value;
}

// The width follows the signature (8 bytes) and the first chunk's length and type (4 each). A side
// of 2^31 or more turns negative in the cast, and PeekSize() turns it down.
PixelSize PngSize(std::string_view bytes) {
  constexpr std::size_t kWidthOffset = 16;
  constexpr std::size_t kHeightOffset = 20;
  return {static_cast<int>(BigEndian(bytes, kWidthOffset, 4)), static_cast<int>(BigEndian(bytes, kHeightOffset, 4))};
}

/// Steps from segment to segment (a marker and a length, two bytes each) up to the header of the frame.
PixelSize JpegSize(std::string_view bytes) {
  constexpr unsigned kBaselineFrame = 0xffc0;
  constexpr unsigned kProgressiveFrame = 0xffc2;
  constexpr unsigned kPadding = 0xffff;
  constexpr std::size_t kHeightOffset = 5;
  constexpr std::size_t kWidthOffset = 7;
  // Starts at 2 because the opening marker has no length after it.
  for (std::size_t at = 2; at < bytes.size();) {
    const unsigned marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return {static_cast<int>(BigEndian(bytes, at + kWidthOffset, 2)),
              static_cast<int>(BigEndian(bytes, at + kHeightOffset, 2))};
    }
    // The stated length counts its own two bytes but not the marker's: a segment at 2 with length
    // 16 leads to 20. Past the end it reads as 0, and the step of 2 still ends the loop.
    at += marker == kPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return {};
}

/// Runs `save` on a stream that collects what is written. Empty when it fails.
std::string Collect(const auto& save) {
  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Writes only append, so the position is the end of the string whatever is asked for.
  stream.seek = [](SDL_RWops* self, Sint64, int) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  return save(&stream) == 0 ? bytes : std::string();
}

// Adding a half rounds to the nearest: 0.5 becomes 127.5, then 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }
}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(PixelSize size, Pixel fill)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, fill) {}

bool Bitmap::IsJpeg(std::string_view bytes) { return bytes.starts_with(kJpegSignature); }

std::optional<PixelSize> Bitmap::PeekSize(std::string_view bytes) {
  if (!IsJpeg(bytes) && !bytes.starts_with(kPngSignature)) return std::nullopt;
  const PixelSize size = IsJpeg(bytes) ? JpegSize(bytes) : PngSize(bytes);
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (shorter < 1 || longer > kMaxSide) return std::nullopt;
  return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // A JPEG file is decoded in bounded memory, at its full size, which is no step at all.
  if (IsJpeg(bytes)) return DecodeShrunk(bytes, std::numeric_limits<int>::max());
  const SurfacePtr decoded = DecodeSurface(bytes);
  if (!decoded) return std::nullopt;
  Bitmap bitmap({decoded->w, decoded->h});
  CopyRows(*decoded, 0, bitmap);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  if (pixels_.empty()) return {};
  // SDL_FALSE leaves the stream open, as it lives on Collect()'s stack and has no close function.
  return Collect([&](SDL_RWops* stream) { return IMG_SavePNG_RW(SurfaceOver(*this).get(), stream, SDL_FALSE); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  if (pixels_.empty()) return {};
  return Collect(
      [&](SDL_RWops* stream) { return IMG_SaveJPG_RW(SurfaceOver(*this).get(), stream, SDL_FALSE, quality); });
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

void Bitmap::FlipVertically() {
  const std::size_t rowBytes = size_.width * sizeof(Pixel);
  std::vector<Pixel> spare(size_.width);
  // An odd middle row stays put: of 5 rows, 0 and 4 swap, then 1 and 3.
  for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
    std::memcpy(spare.data(), &At(0, top), rowBytes);
    std::memcpy(&At(0, top), &At(0, bottom), rowBytes);
    std::memcpy(&At(0, bottom), spare.data(), rowBytes);
  }
}
