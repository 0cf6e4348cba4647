// The project's constants, folders and server addresses. Addresses are built at each call from the present settings.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/time/time_span.h"
#include "framework/assets/game_asset.h"

namespace ProjectDefine {

/// The first character of an avatar code: a built-in picture, or the player's own photo.
inline constexpr std::string_view LocalHeadPic = "0";
inline constexpr std::string_view CustomHeadPic = "1";
/// The account of a player who never logged in.
inline constexpr std::string_view GuestId = "Guest";
inline constexpr std::string_view GameTempTextureName = "temp.jpg";
inline constexpr std::string_view SysHeadPicPath = "CommonAssets/Sprite/HeadPic/";
inline constexpr std::string_view TouristGuidePrefabsPath = "BingoTemp/Prefab/TouristGuide/";
/// The tutorial steps that skipping the tutorial leaves in place.
inline const std::vector<int> CantJumpIndexs;
/// Its folder is that of the design tables.
inline const GameAsset ExcelTableConfig{"GameData/ExcleTable/", "Config"};

inline constexpr Color Transparency{1, 1, 1, 0};
inline constexpr int ScreenWidth = 1134;
inline constexpr int ScreenHeight = 750;

inline constexpr TimeSpan SecondTimeSpan = TimeSpan::FromSeconds(1);
inline constexpr TimeSpan MinuteTimeSpan = TimeSpan::FromMinutes(1);
inline constexpr TimeSpan HourTimeSpan = TimeSpan::FromHours(1);
inline constexpr TimeSpan DayTimeSpan = TimeSpan::FromDays(1);
/// The age at which cached avatar pictures are deleted.
inline constexpr TimeSpan MonthTimeSpan = TimeSpan::FromDays(30) + HourTimeSpan;

// In seconds.
inline constexpr float Wait_0_1S = 0.1f;
inline constexpr float Wait_0_2S = 0.2f;
inline constexpr float Wait_0_5S = 0.5f;
inline constexpr float Wait_1_0S = 1.0f;
inline constexpr float Wait_1_5S = 1.5f;
inline constexpr float OprationOutTime = 180;
inline constexpr float ShortCacheTime = 180;

// Folders, each ending in '/'.
std::string LogPath();
std::string CapturePath();
std::string GameTempTextureDir();
std::string HeadPicLocalCacheDir();

std::string SupportEmail();
std::string SupportTitle();
/// Opened in place of a mail when the build has no support address.
std::string HelpPageUrl();
/// The game's page in the store.
std::string AppMarkAppUrl();
/// The package identifier as server paths spell it: "com.maker.game" gives "maker_game".
std::string AppIdentifier();

/// Hosts by ServerPlace; "" where the settings name none.
using HostTable = std::array<std::string, 3>;
HostTable ServersIps();
HostTable AssetsServerIps();
/// The user service's host at the present ServerPlace.
std::string ServersIp();

// On the asset server.
std::string AssetsDownloadUrl();
std::string UploadHeadPicUrl();
/// A picture's MD5 and ".jpg" follow it directly.
std::string DownloadHeadPicUrl();
std::string UploadGameFileUrl();
std::string DownloadGameFileUrl();

/// A format that takes the app's id, the advertising id and the system; "" for stores without tracking.
std::string InstallTrackUrl();
/// No server offers a version check.
inline std::string CheckVersionUrl() { return {}; }

}  // namespace ProjectDefine
