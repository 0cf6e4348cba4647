// Where the window stands on the desktop, kept between runs, and how a kept place is fitted to the displays that are
// there now: a display may have gone, or shrunk, since the place was kept.
#pragma once

#include <optional>
#include <span>

#include "platform/render/bitmap.h"

/// A rectangle of the desktop, in points from its top left.
struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const DesktopRect&) const = default;
};

struct WindowPlace {
  /// The window's inside when it is neither maximised nor minimised; a maximised window goes back to it.
  DesktopRect normal;
  bool isMaximised = false;

  bool operator==(const WindowPlace&) const = default;
};

/// The place moved and shrunk onto the display that holds most of it, and no smaller than `smallest`, where that
/// display has the room. None when it lies off every display, or there is none.
std::optional<WindowPlace> FitToDisplays(const WindowPlace& place, std::span<const DesktopRect> displays,
                                         PixelSize smallest);
