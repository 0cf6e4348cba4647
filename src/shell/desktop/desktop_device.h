// The desktop's stand-in for the phone's device plug-in. The apps that count as installed are those of the setting
// `installedApps`, and a photo is a picture file that the player drops on the window.
#pragma once

#include "services/device/plugins.h"

class DesktopDevice : public DevicePlugin {
 public:
  void SetStrictMode() override {}
  bool IsInstallApp(const std::string& packageName) override;
  void TakePhoto(int type, const std::string& fileName) override;
  void CopyToClipBoard(const std::string& data) override;
};
