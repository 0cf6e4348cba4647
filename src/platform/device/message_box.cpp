#include "platform/device/message_box.h"

#include <SDL.h>

#include "platform/scene/log.h"

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Also in the log, where a run without a display still shows it.
  Log::Info("Message box: " + title + ": " + text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
