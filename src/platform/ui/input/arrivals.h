// What has only just come under the pointer. A control that appears, replaces another, moves into place or comes out
// from under something takes no press until the player has had the time to see it there: a press that began on the
// old picture means the old picture, and no new control takes it. Whichever way a cover goes (hidden, faded, moved,
// switched off or destroyed), what lay under it is uncovered there, since each frame is compared with the last.
#pragma once

#include "core/geometry.h"

class Graphic;

namespace Arrivals {

/// How long something must have stood shown, uncovered and under the point before a press there counts as meant for
/// it, in seconds: about the quickest that a player sees a change and presses.
inline constexpr double kSeenSeconds = 0.2;

/// How long a control that came where another stood a moment before waits for presses there, in seconds. A player who
/// aimed at the old one is already on the way: this is about the time to see the change and hold back a press that
/// had begun.
inline constexpr double kReplacedSeconds = 0.5;

/// Notes where each graphic that takes presses stands in the frame that was drawn last. Once a frame, before its
/// presses are routed.
void Record();

/// Whether the graphic has stood at that point of the world, shown and uncovered, for kSeenSeconds (kReplacedSeconds
/// where it took the place of another). Between frames it answers for a press in the next one.
bool HasBeenSeenAt(const Graphic& graphic, Vec2 worldPoint);

}  // namespace Arrivals
