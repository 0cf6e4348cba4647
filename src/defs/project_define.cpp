/*
 * Builds folders, texts and server addresses afresh at each call, largely from GameSettings and
 * AppConfigs. The user service's host is picked from a table by the present server place, while
 * addresses on the asset server go through OnAssetServer, which takes host and port from
 * AppConfigs. AppIdentifier supplies the game's own folder in the download paths.
 */
#include "defs/project_define.h"

#include <fmt/format.h>

#include "core/helpers/string_helper.h"
#include "defs/links.h"
#include "framework/config/app_configs.h"
#include "framework/config/folder_layout.h"
#include "platform/device/device_info.h"
#include "platform/device/game_settings.h"

namespace ProjectDefine {
namespace {

std::string DotsToUnderscores(std::string_view text) { return StringHelper::Replace(text, ".", "_"); }

/// Both local places are the same machine.
HostTable Hosts(std::string_view remoteSetting, std::string_view localSetting) {
  const std::string local = GameSettings::Text(localSetting);
  // Place 0 is the remote host, places 1 and 2 the local one.
  return {GameSettings::Text(remoteSetting), local, local};
}

std::string OnAssetServer(std::string_view path) {
  // Nothing stands between port and path, so `path` must begin with '/'.
  return fmt::format("http://{}:{}{}", AppConfigs::I().ResServerIp, AppConfigs::I().ResServerPort, path);
}

}  // namespace

std::string LogPath() { return CFDefine::TempDir() + "Log/"; }
std::string CapturePath() { return CFDefine::TempDir() + "Capture/"; }
std::string GameTempTextureDir() { return CFDefine::TempDir() + "GameTempTexturePath/"; }
std::string HeadPicLocalCacheDir() { return CFDefine::CacheDir() + "HeadPicCache/"; }

std::string SupportEmail() { return GameSettings::Text("supportEmail"); }

std::string SupportTitle() {
  return fmt::format("Feedback From {0} Goolge [{1}] {2}", GameSettings::Text("productName"), DeviceInfo::Model(),
                     AppConfigs::I().AppVersion);
}

std::string HelpPageUrl() { return ShippedPage("Legal/help.html"); }

std::string AppMarkAppUrl() { return LinkOrShippedPage("storePageUrl", "Legal/thanks.html"); }

std::string AppIdentifier() {
  // Lower case comes first so that "Com.Maker.Game" loses its "com." too and ends as "maker_game".
  const std::string identifier = StringHelper::ToLower(GameSettings::Text("appIdentifier"));
  return DotsToUnderscores(StringHelper::Replace(identifier, "com.", ""));
}

HostTable ServersIps() { return Hosts("remoteUserServer", "localUserServer"); }
HostTable AssetsServerIps() { return Hosts("remoteAssetServer", "localAssetServer"); }
// at() throws for a place outside 0 to 2.
std::string ServersIp() { return ServersIps().at(static_cast<std::size_t>(AppConfigs::I().ServerPlace)); }

std::string AssetsDownloadUrl() {
  const AppConfigs& configs = AppConfigs::I();
  // Version "1.2.0" becomes the folder "1_2_0".
  return OnAssetServer(fmt::format("/download/Assets/{}/{}/{}/", AppIdentifier(), EnumName(configs.Channel),
                                   DotsToUnderscores(configs.AppVersion)));
}

std::string UploadHeadPicUrl() { return OnAssetServer("/uploadpic"); }
std::string DownloadHeadPicUrl() { return OnAssetServer("/download/Pics/" + AppIdentifier()); }
std::string UploadGameFileUrl() { return OnAssetServer("/upLoadGameFile"); }
std::string DownloadGameFileUrl() { return OnAssetServer("/download/GameFiles/" + AppIdentifier() + '/'); }

std::string InstallTrackUrl() {
  const GameChannel channel = AppConfigs::I().Channel;
  if (channel != GameChannel::Amazon && channel != GameChannel::Google) return {};
  // Joined with + rather than fmt::format, which would take {0}, {1} and {2} as its own; they stay
  // for the caller to fill.
  return "http://" + GameSettings::Text("installTrackHost") + "/Tracking/Postback?appId={0}&ifa={1}&os={2}";
}

}  // namespace ProjectDefine
