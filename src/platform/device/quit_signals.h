// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, so that they save the game as closing its window does.
#pragma once

namespace QuitSignals {

/// From now on such a signal is only noted, and interrupts a read that was waiting.
void Catch();
bool HasArrived();

}  // namespace QuitSignals
