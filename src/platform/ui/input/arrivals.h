// What has only just come under the pointer. A control that appears, replaces another, moves into place or comes out
// from under something takes no press until the player has had the time to see it there: a press that began on the
// old picture means the old picture, and no new control takes it.
#pragma once

#include "core/geometry.h"

class Graphic;

namespace Arrivals {

/// How long something must have stood shown, uncovered and under the point before a press there counts as meant for
/// it, in seconds: about the quickest that a player sees a change and presses.
inline constexpr double kSeenSeconds = 0.2;

/// Notes where each graphic that takes presses stands in the frame that was drawn last. Once a frame, before its
/// presses are routed.
void Record();

/// Whether the graphic has stood at that point of the world, shown and uncovered, for kSeenSeconds.
bool HasBeenSeenAt(const Graphic& graphic, Vec2 worldPoint);

}  // namespace Arrivals
