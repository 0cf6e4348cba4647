// Passes what the window system reports on to the input, the screen and the application.
#pragma once

class Window;

/// Handles every waiting event. Answers whether the window has lost its picture and must be drawn again.
bool PumpWindowEvents(Window& window);
