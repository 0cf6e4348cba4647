// The forms in which the player's progress travels to and from a server.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"

class PlayerGD;

struct SyncData {
  std::int64_t CoinCount = 0;
  std::int64_t DiamonCount = 0;
  int PlayerLevel = 0;
  int VipLevel = 0;
  std::int64_t TotalBingoCount = 0;
  std::int64_t TotalCardPlay = 0;
  std::string OtherDatas;  ///< The JSON of an OtherSyncData.

  void VisitFields(auto&& visit) {
    visit("CoinCount", CoinCount);
    visit("DiamonCount", DiamonCount);
    visit("PlayerLevel", PlayerLevel);
    visit("VipLevel", VipLevel);
    visit("TotalBingoCount", TotalBingoCount);
    visit("TotalCardPlay", TotalCardPlay);
    visit("OtherDatas", OtherDatas);
  }
};

struct OtherSyncData {
  int NowXpCount = 0;
  int LevelUpPalyTimes = 0;
  int NowVipPoint = 0;
  int GameRateSate = 0;
  DateTime LGSBT;
  int HouriBounsCount = 0;
  bool IsBuyRemoveAd = false;
  std::int64_t Version = 0;
  DateTime InstallTime;
  std::int64_t ServerPuzzleVersion = 0;
  bool IsInit = false;
  // Null when the text does not name them, which leaves the player's own as they are.
  std::optional<std::vector<int>> UnLockCardCounts;
  std::optional<std::set<int>> UnlockLevels;
  std::optional<std::set<int>> UnlockBigLevels;
  DateTime LGVBT;
  std::string TaskInfo;
  std::optional<std::string> DailyBounsRecord;
  std::string PowerData;  ///< The JSON of the power stocks.

  void VisitFields(auto&& visit) {
    visit("NowXpCount", NowXpCount);
    visit("LevelUpPalyTimes", LevelUpPalyTimes);
    visit("NowVipPoint", NowVipPoint);
    visit("GameRateSate", GameRateSate);
    visit("LGSBT", LGSBT);
    visit("HouriBounsCount", HouriBounsCount);
    visit("IsBuyRemoveAd", IsBuyRemoveAd);
    visit("Version", Version);
    visit("InstallTime", InstallTime);
    visit("ServerPuzzleVersion", ServerPuzzleVersion);
    visit("IsInit", IsInit);
    visit("UnLockCardCounts", UnLockCardCounts);
    visit("UnlockLevels", UnlockLevels);
    visit("UnlockBigLevels", UnlockBigLevels);
    visit("LGVBT", LGVBT);
    visit("TaskInfo", TaskInfo);
    visit("DailyBounsRecord", DailyBounsRecord);
    visit("PowerData", PowerData);
  }

  /// The members that are never copied by name.
  static constexpr std::array<std::string_view, 1> Excludes{"PowerData"};

  static OtherSyncData GetFrom(PlayerGD& source);
  void SetObj(PlayerGD& target);
};
