// The switches of a run. The main scene overwrites most of them at launch; after that they are only read.
#pragma once

#include <chrono>
#include <string>

#include "core/enum_names.h"

/// The store that a build is made for.
enum class GameChannel { Amazon, Google, AppleStore, None };

constexpr auto NamesOf(GameChannel) {
  using enum GameChannel;
  return NameTable<GameChannel>({{Amazon, "Amazon"}, {Google, "Google"}, {AppleStore, "AppleStore"}, {None, "None"}});
}

/// The set of servers that a build talks to.
enum class ServerPlace { Remote, LocalStab, LocalDevelop };

constexpr auto NamesOf(ServerPlace) {
  using enum ServerPlace;
  return NameTable<ServerPlace>({{Remote, "Remote"}, {LocalStab, "LocalStab"}, {LocalDevelop, "LocalDevelop"}});
}

enum class LogLevel { Log, Warning, Exception, Assert, Error };

constexpr auto NamesOf(LogLevel) {
  return NameTable<LogLevel>({{LogLevel::Log, "Log"},
                              {LogLevel::Warning, "Warning"},
                              {LogLevel::Exception, "Exception"},
                              {LogLevel::Assert, "Assert"},
                              {LogLevel::Error, "Error"}});
}

struct AppConfigs {
  static AppConfigs& I();
  /// A new random delay of up to five seconds at every call, for imitating a bad connection.
  static float NetDealy();

  /// Any level can be started, unlocked or not.
  bool IsOpenLevel = false;
  bool CollectCrashInfo = true;
  bool IsCloseAds = false;
  bool OpenHeartBet = false;
  bool IsTestBadNet = false;
  /// CLoger drops entries below this level.
  LogLevel logLevel = LogLevel::Error;
  std::string AppVersion = "1.0.1";
  std::chrono::year_month_day BuildTime = std::chrono::year(2020) / 11 / 29;
  GameChannel Channel = GameChannel::None;
  bool DebugMode = false;
  ::ServerPlace ServerPlace = ::ServerPlace::LocalDevelop;
  /// The asset server.
  std::string ResServerIp;
  int ResServerPort = 80;
  /// Whether newer assets are looked for and downloaded.
  bool UpdateMode = true;
  /// Whether assets come from bundles rather than loose files.
  bool BundleMode = false;
  int GameFrameRate = 30;
};
