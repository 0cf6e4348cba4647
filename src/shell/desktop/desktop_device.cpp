/*
 * Answers the game's device calls from settings, the photo prompt and the system clipboard.
 */
#include "shell/desktop/desktop_device.h"

#include <algorithm>

#include "platform/device/application.h"
#include "platform/device/game_settings.h"
#include "shell/desktop/photo_prompt.h"

// Only an entry equal to the whole package name counts.
bool DesktopDevice::IsInstallApp(const std::string& packageName) {
  return std::ranges::count(GameSettings::TextList("installedApps"), packageName) > 0;
}

void DesktopDevice::TakePhoto(int, const std::string& fileName) {
  // The outcome arrives later, as an answer under the photo tag.
  PhotoPrompt::Show(fileName, [](bool isTaken) { Answer(kPhotoTag, isTaken ? kPhotoTaken : kPhotoCancelled); });
}

void DesktopDevice::CopyToClipBoard(const std::string& data) { Application::SetClipboardText(data); }
