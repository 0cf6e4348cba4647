#include "platform/render/gl/sdl_surface.h"

#include <SDL_image.h>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t ReadBigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

/// Whether no chunk of a PNG file claims more bytes than the file has. The decoder reads such a chunk to its claimed
/// end all the same, past the end of the file, which for a length of two gigabytes takes seconds.
bool HasHonestChunks(std::string_view png) {
  constexpr std::size_t kChunkFrame = 12;  // Length, type and checksum.
  for (std::string_view rest = png.substr(kPngSignature.size()); rest.size() >= kChunkFrame;) {
    const std::uint32_t length = ReadBigEndian(rest);
    if (length > rest.size() - kChunkFrame) return false;
    if (rest.substr(4, 4) == "IEND") return true;
    rest.remove_prefix(kChunkFrame + length);
  }
  return true;
}

}  // namespace

SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                       bitmap.Height(), sizeof(Pixel) * 8,
                                                       bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

SurfacePtr DecodeSurface(std::string_view bytes) {
  // Left to itself the library starts its decoders on first use, which two threads could do at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG);
  if (!bytes.starts_with(kPngSignature) || !Bitmap::PeekSize(bytes) || !HasHonestChunks(bytes)) return nullptr;
  // All that the decoder takes is the surface, and a few rows: it holds no chunk of over 8 MB, nor over a thousand of
  // the chunks that it does not draw.
  return SurfacePtr(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG"));
}

void CopyRows(SDL_Surface& surface, int top, Bitmap& bitmap) {
  const SDL_Rect rows{0, top, bitmap.Width(), bitmap.Height()};
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, &rows, SurfaceOver(bitmap).get(), nullptr);
}
