// Runs the game in its window, in real time.
#pragma once

#include <functional>
#include <string_view>

/// Opens the window and the sound device, calls `start`, and runs frames until the game is asked to quit; then quits in
/// order. Throws a WindowError when there is no display, and passes on what `start` throws. `iconFile` is a
/// picture among the shipped files.
void RunMainLoop(const std::function<void()>& start, std::string_view iconFile);

/// How many frames the running loop has shown in its window. A frame whose pictures are still being handed to the
/// GPU is not shown, so the first may come some frames after the loop began.
int PresentedFrames();
