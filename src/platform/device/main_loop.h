// Runs the game in its window, in real time.
#pragma once

#include <functional>
#include <string_view>

/// Opens the window and the sound device, calls `start`, and runs frames until the game is asked to quit; then quits in
/// order. Throws a WindowError when there is no display, and passes on what `start` throws. `iconFile` is a
/// picture among the shipped files.
void RunMainLoop(const std::function<void()>& start, std::string_view iconFile);
