// Asks the player to drop a picture file on the window, and saves its middle as a small square photo.
#pragma once

#include <filesystem>

#include "framework/screens/view_binding.h"

class PhotoPrompt : public ViewBinding<> {
 public:
  /// `onDone` takes whether a photo has been written to `target`. Does nothing while a prompt is showing.
  static void Show(std::filesystem::path target, Callback<bool> onDone);

 protected:
  void InitUIEvent() override;
  void OnStart() override;

 private:
  void OnFileDropped(const std::filesystem::path& file);
  void Finish(bool isTaken);

  std::filesystem::path target_;
  /// Emptied by the first answer.
  Callback<bool> onDone_;
};
