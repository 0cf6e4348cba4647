#include "platform/device/message_box.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/scene/log.h"

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Also in the log, where a run without a display still shows it.
  Log::Info("Message box: " + title + ": " + text);
  // A game drawn off the screen, as its test driver's is, has no display to show a box on.
  if (const char* video = SDL_GetCurrentVideoDriver(); video && std::string_view(video) == "offscreen") return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return;
  // A player who started the game from the desktop's menu then sees nothing, so the log keeps what the box would have
  // said, with the reason it did not.
  Log::Error(fmt::format("No message box could show \"{}\" ({}): {}", title, SDL_GetError(), text));
}
