// Asks the player to drop a picture file on the window, and saves its middle as a small square photo.
#pragma once

#include <filesystem>

#include "platform/scene/routine.h"
#include "shell/desktop/device_prompt.h"

class PhotoPrompt : public DevicePrompt {
 public:
  /// `onDone` takes whether a photo has been written to `target`. Does nothing while a prompt is showing.
  static void Show(std::filesystem::path target, Callback<bool> onDone);

 protected:
  void InitUIEvent() override;
  void Cancel() override { Finish(false); }

 private:
  void OnFileDropped(const std::filesystem::path& file);
  /// Reads the picture off the main thread, and saves its photo or refuses it.
  Routine Take(std::filesystem::path file);
  void Finish(bool isTaken);

  std::filesystem::path target_;
  Callback<bool> onDone_;
  bool isReading_ = false;
};
