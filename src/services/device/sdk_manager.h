// The bridge to the phone: the game's calls to the device plug-in, the one door through which every plug-in answers,
// and the few device services that need no plug-in. Without the plug-in each call does nothing and gives its default.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/callback.h"
#include "framework/services/service.h"

class DevicePlugin;

class SDKManager : public SingleObject<SDKManager> {
 public:
  /// Takes an answer's code and data.
  using AnswerHandler = Callback<int, const std::string&>;
  /// Takes the id that the device gave to a scheduled notification.
  using NotificationCallback = Callback<const std::string&>;

  /// Reaches the plug-ins. A failure is logged, and the game goes on without them.
  void Init();

  bool IsInstallApp(const std::string& packageName) const;
  /// `callback` runs once the picture has been saved as `fileName`, and not at all when the player cancels.
  void TakePhoto(int type, const std::string& fileName, Callback<> callback);
  void CopyToClipBoard(const std::string& data) const;

  /// Puts everything on the disk and quits.
  void QuitGame();
  void SendEmail(const std::string& emailto, const std::string& title, const std::string& content);
  std::string GetDeviceUniqueId();

  // No plug-in posts local notifications, so these are never confirmed.
  void Notification(int /*time*/, const std::string& /*title*/, const std::string& /*content*/,
                    const NotificationCallback&) {}
  void CustomNotification(int /*time*/, const std::string& /*title*/, const std::string& /*content*/,
                          const NotificationCallback&) {}
  void RemoveAllNotifiCation() {}

  /// A tag has one handler: this replaces the one before, unless `callback` is empty.
  void AddEvent(const std::string& tag, AnswerHandler callback);
  void RemoveEvent(const std::string& tag) { sdkEvents_.erase(tag); }
  /// Takes a plug-in's answer, {"tag", "code", "data"}. The plug-ins know this name.
  void AndroidToGame(const std::string& json);

 protected:
  void OnAwake() override;

 private:
  void OnPhotoAnswer(int code, const std::string& data);

  std::shared_ptr<DevicePlugin> sdkManager_;
  std::map<std::string, AnswerHandler> sdkEvents_;
  Callback<> onTakePhoto_;
};
