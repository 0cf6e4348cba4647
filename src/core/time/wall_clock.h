// The one source of the date and time. It follows the system's clock unless a test has pinned it.
#pragma once

#include "core/time/date_time.h"

/// Safe on any thread. Like the system's clock it outlasts EndRun(), so a test can restart the game a day later.
namespace WallClock {

DateTime UtcNow();
/// Stops the clock at `time`, which is taken as local unless it is marked UTC.
void Pin(const DateTime& time);
/// Moves a pinned clock on. The system's clock is not affected.
void Advance(TimeSpan span);
/// Goes back to the system's clock.
void Unpin();
bool IsPinned();

}  // namespace WallClock
