// A message in a window of the system's own, for when the game cannot start and so has no screen of its own to show it.
#pragma once

#include <string>

/// Waits until the player closes it. The text is logged too; when no box can be shown, so is why.
void ShowErrorBox(const std::string& title, const std::string& text);
