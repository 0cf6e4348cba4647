// The plug-ins through which the game reaches the phone's own services. Each kind is an interface that names its class
// on the device; whoever ports the game installs the ones that the device has, and the game runs without any of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class Plugin {
 public:
  virtual ~Plugin() = default;

  /// Delivers {"tag", "code", "data"} to the bridge in the next frame, as the device would.
  static void Answer(std::string tag, int code, std::string data = {});
};

namespace Plugins {

/// Takes the place of any plug-in of that class; null removes it.
void Install(std::string_view className, std::shared_ptr<Plugin> plugin);
/// Null when there is none, and always off a mobile device.
std::shared_ptr<Plugin> Find(std::string_view className);

template <class Kind>
void Install(std::shared_ptr<Kind> plugin) {
  Install(Kind::kClassName, std::move(plugin));
}

template <class Kind>
std::shared_ptr<Kind> Find() {
  return std::dynamic_pointer_cast<Kind>(Find(Kind::kClassName));
}

}  // namespace Plugins

class CrashHandlerPlugin : public Plugin {
 public:
  static constexpr std::string_view kClassName = "com.tovrani.tovranplay.crash.CrashHandler";

  virtual void Init(const std::string& logFolder) = 0;
};

class DevicePlugin : public Plugin {
 public:
  static constexpr std::string_view kClassName = "com.tovrani.tovranplay.SDKManager";
  static constexpr char kPhotoTag[] = "takephoto";
  static constexpr int kPhotoCancelled = 0;
  static constexpr int kPhotoTaken = 1;

  virtual void SetStrictMode() = 0;
  virtual bool IsInstallApp(const std::string& packageName) = 0;
  /// Lets the player take or pick a picture, saves it as `fileName`, and answers under kPhotoTag.
  virtual void TakePhoto(int type, const std::string& fileName) = 0;
  virtual void CopyToClipBoard(const std::string& data) = 0;
};
