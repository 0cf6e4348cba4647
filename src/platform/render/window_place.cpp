/*
 * Fits a kept window rectangle to the displays present now. The display that shares the largest
 * area with it is chosen, then each axis is fitted on its own.
 */
#include "platform/render/window_place.h"

#include <algorithm>
#include <cstdint>

namespace {

/// In 64 bits, since a kept place may hold any number.
std::int64_t Overlap(std::int64_t start, std::int64_t length, std::int64_t otherStart, std::int64_t otherLength) {
  // Held at zero, since two negative overlaps would multiply into a positive area.
  return std::max<std::int64_t>(0, std::min(start + length, otherStart + otherLength) - std::max(start, otherStart));
}

std::int64_t SharedArea(const DesktopRect& a, const DesktopRect& b) {
  return Overlap(a.x, a.width, b.x, b.width) * Overlap(a.y, a.height, b.y, b.height);
}

/// A length between the smallest and the room, and a start that keeps it within the room.
void Fit(int& start, int& length, int roomStart, int roomLength, int smallest) {
  // The inner minimum keeps the clamp's bounds in order when the room is below the smallest
  // length.
  length = std::clamp(length, std::min(smallest, roomLength), roomLength);
  // Needs the length fitted first: start 1800 and length 800 in a room of 0 to 1920 give 1120.
  start = std::clamp(start, roomStart, roomStart + roomLength - length);
}

}  // namespace

std::optional<WindowPlace> FitToDisplays(const WindowPlace& place, std::span<const DesktopRect> displays,
                                         PixelSize smallest) {
  const DesktopRect* home = nullptr;
  std::int64_t homeArea = 0;
  for (const DesktopRect& display : displays) {
    if (display.width <= 0 || display.height <= 0) continue;
    const std::int64_t area = SharedArea(place.normal, display);
    // On a tie the earlier display stays, and one that shares nothing is never chosen.
    if (area > homeArea) {
      home = &display;
      homeArea = area;
    }
  }
  if (!home) return std::nullopt;

  WindowPlace fitted = place;
  Fit(fitted.normal.x, fitted.normal.width, home->x, home->width, smallest.width);
  Fit(fitted.normal.y, fitted.normal.height, home->y, home->height, smallest.height);
  return fitted;
}
