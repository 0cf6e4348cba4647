/*
 * Passes the game's requests to the device plug-in and spreads the plug-ins' answers to handlers
 * by tag. Init finds the plug-in and keeps it in `sdkManager_`; until then, each call that needs
 * it takes its fallback. Requests go out directly, but results come back later as JSON through
 * AndroidToGame, which looks up the tag in `sdkEvents_`. Photos use that same path: OnAwake
 * registers OnPhotoAnswer, which runs the callback that TakePhoto stored.
 */
#include "services/device/sdk_manager.h"

#include <limits>

#include "core/helpers/fun_helper.h"
#include "core/helpers/random_helper.h"
#include "core/helpers/string_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/codec/json.h"
#include "data/player/pdm.h"
#include "defs/project_define.h"
#include "framework/config/logger.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "services/device/plugins.h"

namespace {

constexpr std::string_view kDeviceIdKey = "deviceUniqueIdentifier_121212";
constexpr std::string_view kNoDeviceId = "n/a";
/// Of a plug-in's answer, the most that the log quotes, in bytes: answers are small, and a huge one must not make a
/// huge line.
constexpr std::size_t kMostLoggedAnswerBytes = 1024;

// The visited names are the JSON keys, and must match those that Plugin::Answer writes.
struct PluginAnswer {
  std::string tag;
  int code = 0;
  std::string data;

  void VisitFields(auto&& visit) {
    visit("tag", tag);
    visit("code", code);
    visit("data", data);
  }
};

void StartCrashHandler() {
  const auto handler = Plugins::Find<CrashHandlerPlugin>();
  if (!handler) return;
  // A crash handler that fails to start costs only a warning, and Init goes on to the device
  // plug-in.
  FunHelper::Try([&] { handler->Init(ProjectDefine::LogPath()); },
                 [](const std::exception& error) { CLoger::LogWarning(error.what()); });
}

void LogFailure(const std::exception& error) { CLoger::LogException(error); }

std::string NewDeviceId() {
  std::string id = DeviceInfo::UniqueId();
  if (id.empty() || id == kNoDeviceId) {
    // With no usable id from the device, the clock's ticks plus a random number make one. Such an
    // id cannot be worked out again, which is why GetDeviceUniqueId stores it.
    id = std::to_string(DateTime::Now().Ticks() + RandomHelper::Random(1, std::numeric_limits<int>::max()));
  }
  // Hashing gives both kinds of id the same form.
  return EncryptHelper::MD5String(id);
}

}  // namespace

void SDKManager::OnAwake() { AddEvent(DevicePlugin::kPhotoTag, Bind(this, &SDKManager::OnPhotoAnswer)); }

void SDKManager::Init() {
  if (AppConfigs::I().CollectCrashInfo) StartCrashHandler();
  const auto plugin = Plugins::Find<DevicePlugin>();
  if (!plugin) return;
  FunHelper::Try(
      [&] {
        plugin->SetStrictMode();
        // Kept only after SetStrictMode has returned: a plug-in that throws there is logged and
        // left out, and the game behaves as if it had none.
        sdkManager_ = plugin;
      },
      LogFailure);
}

bool SDKManager::IsInstallApp(const std::string& packageName) const {
  return sdkManager_ && sdkManager_->IsInstallApp(packageName);
}

void SDKManager::TakePhoto(int type, const std::string& fileName, Callback<> callback) {
  if (!sdkManager_) return;
  // There is one slot, so a second request replaces the callback of the first. It is filled before
  // the plug-in is called, so that the answer finds it.
  onTakePhoto_ = std::move(callback);
  sdkManager_->TakePhoto(type, fileName);
}

void SDKManager::OnPhotoAnswer(int code, const std::string&) {
  if (code == DevicePlugin::kPhotoTaken) FunHelper::SafeInvoke(onTakePhoto_);
}

void SDKManager::CopyToClipBoard(const std::string& data) const {
  // Without the plug-in the text still reaches the clipboard, through the platform.
  sdkManager_ ? sdkManager_->CopyToClipBoard(data) : Application::SetClipboardText(data);
}

void SDKManager::QuitGame() {
  // Both writes have to come before Quit.
  PDM::Save();
  StoredSettings::Flush();
  Application::Quit();
}

void SDKManager::SendEmail(const std::string& emailto, const std::string& title, const std::string& content) {
  // Escaping keeps a title such as "Q & A" whole; its bare '&' would otherwise begin a new field
  // of the address.
  Application::OpenUrl("mailto:" + emailto + "?subject=" + Http::Escape(title) + "&body=" + Http::Escape(content));
}

std::string SDKManager::GetDeviceUniqueId() {
  if (!DeviceInfo::IsMobile()) return DeviceInfo::AdapterAddress();
  // Made at most once and then read back from the settings, so the id stays the same between runs
  // even if the device later reports another. Off a mobile device nothing is stored.
  if (StoredSettings::GetText(kDeviceIdKey).empty()) StoredSettings::SetText(kDeviceIdKey, NewDeviceId());
  return StoredSettings::GetText(kDeviceIdKey);
}

void SDKManager::AddEvent(const std::string& tag, AnswerHandler callback) {
  if (callback) sdkEvents_[tag] = std::move(callback);
}

void SDKManager::AndroidToGame(const std::string& json) {
  CLoger::LogWarning(StringHelper::Shortened(json, kMostLoggedAnswerBytes));
  // Covers the decoding and the handler alike, so an exception from either stays out of the
  // plug-in's call.
  Log::Protect("a plug-in's answer", [&] {
    const auto answer = JsonHelper::DecodeJosn<PluginAnswer>(json);
    if (!answer) return;
    // An answer whose tag has no handler is dropped.
    if (const auto handler = sdkEvents_.find(answer->tag); handler != sdkEvents_.end()) {
      handler->second(answer->code, answer->data);
    }
  });
}
