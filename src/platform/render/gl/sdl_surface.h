// Owning pointers to SDL surfaces, and their exchange with bitmaps.
#pragma once

#include <memory>

#include <SDL_surface.h>

#include "platform/render/bitmap.h"

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface that shares the bitmap's pixels, and must not outlive them.
inline SurfacePtr SurfaceOver(const Bitmap& bitmap) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                       bitmap.Height(), sizeof(Pixel) * 8,
                                                       bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
}
