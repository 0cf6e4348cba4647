#include "platform/render/gl/sdl_surface.h"

#include <SDL_image.h>

SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                       bitmap.Height(), sizeof(Pixel) * 8,
                                                       bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}

SurfacePtr DecodeSurface(std::string_view bytes) {
  // Left to itself the library starts its decoders on first use, which two threads could do at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!Bitmap::PeekSize(bytes)) return nullptr;
  return SurfacePtr(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

void CopyRows(SDL_Surface& surface, int top, Bitmap& bitmap) {
  const SDL_Rect rows{0, top, bitmap.Width(), bitmap.Height()};
  SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&surface, &rows, SurfaceOver(bitmap).get(), nullptr);
}
