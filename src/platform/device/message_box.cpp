#include "platform/device/message_box.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/scene/log.h"

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Also in the log, where a run without a display still shows it.
  Log::Info("Message box: " + title + ": " + text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return;
  // A player who started the game from the desktop's menu then sees nothing, so the log keeps what the box would have
  // said, with the reason it did not.
  Log::Error(fmt::format("No message box could show \"{}\" ({}): {}", title, SDL_GetError(), text));
}
