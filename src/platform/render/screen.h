// The size of the surface that the game is shown on. Screen positions are pixels from its bottom-left corner.
#pragma once

#include "core/geometry.h"
#include "platform/render/bitmap.h"

namespace Screen {

/// The size that every screen is laid out for, in design units.
inline constexpr PixelSize kDesignSize{1334, 750};

/// In pixels. The design size until it is set, so a run without a window has a screen too.
PixelSize Size();
void SetSize(PixelSize size);

}  // namespace Screen
