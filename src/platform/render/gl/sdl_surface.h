// Owning pointers to SDL surfaces, and their exchange with bitmaps.
#pragma once

#include <memory>
#include <string_view>

#include <SDL_surface.h>

#include "platform/render/bitmap.h"

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface that shares the bitmap's pixels, and must not outlive them.
SurfacePtr SurfaceOver(const Bitmap& bitmap);

/// Null unless the bytes are a sound PNG file. Any thread may call it.
SurfacePtr DecodeSurface(std::string_view bytes);

/// Fills the bitmap with the surface's rows from `top` down.
void CopyRows(SDL_Surface& surface, int top, Bitmap& bitmap);
