// The player's options and habits on this device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/player/player_data_base.h"
#include "data/player/reachable.h"

class PlayerGOD final : public PlayerDataBase<PlayerGOD> {
 public:
  bool CanNotifications = true;
  int LevelMapLastPage = 0;
  int LastBetCount = -1;  ///< Per card; -1 until one is chosen.
  int LastPlayCardCount = 2;
  bool PlayerIsChangeBet = false;
  float LevelMapLastPos = 0;
  int LastIntoLevel = 1;
  int LastIntoStepLevel = 1;
  int IntoGameTime = 0;
  int PlayBingoTimes = 0;     ///< Rounds played.
  bool IsAutoSelect = false;  ///< Auto-daub is on.
  DateTime LastWatchVdioTime = DateTime::Now();
  int WatchVideoTimes = 0;
  bool IsShowAutoSelect = false;  ///< The auto-daub button is offered.
  bool VoiceIsMale = false;
  int NumberCallSpeedIndex = 2;
  int CountDownInIndex = 1;
  bool IsSmallCardModel = true;
  bool CallNumberTipIsShow = false;  ///< The strip of called numbers is shown.
  DateTime ShareDailyTime;
  DateTime ShareWeeklyTime;
  std::int64_t LocalPuzzleVersion = 0;  ///< Rises with every puzzle piece.
  int LostAllDiamonCount = 0;           ///< Times that the player could not pay for a round.
  bool LevelMapIsStepMode = true;
  std::vector<int> TipUnlockLevels;
  std::vector<std::string> UploadHeadPics;
  std::map<std::string, std::int64_t> Oprations;  ///< How often each named action was taken.

  void VisitFields(auto&& visit) {
    visit("CanNotifications", CanNotifications);
    visit("LevelMapLastPage", LevelMapLastPage, Reachable::kCount);
    visit("LastBetCount", LastBetCount, Reachable::kBets);
    visit("LastPlayCardCount", LastPlayCardCount, Reachable::kCardCounts);
    visit("PlayerIsChangeBet", PlayerIsChangeBet);
    visit("LevelMapLastPos", LevelMapLastPos);
    visit("LastIntoLevel", LastIntoLevel, Reachable::Between{1, Reachable::kCount.most});
    visit("LastIntoStepLevel", LastIntoStepLevel, Reachable::Between{1, Reachable::kCount.most});
    visit("IntoGameTime", IntoGameTime, Reachable::kCount);
    visit("PlayBingoTimes", PlayBingoTimes, Reachable::kCount);
    visit("IsAutoSelect", IsAutoSelect);
    visit("LastWatchVdioTime", LastWatchVdioTime);
    visit("WatchVideoTimes", WatchVideoTimes, Reachable::kCount);
    visit("IsShowAutoSelect", IsShowAutoSelect);
    visit("VoiceIsMale", VoiceIsMale);
    visit("NumberCallSpeedIndex", NumberCallSpeedIndex, Reachable::kCallSpeeds);
    visit("CountDownInIndex", CountDownInIndex, Reachable::kCountDowns);
    visit("IsSmallCardModel", IsSmallCardModel);
    visit("CallNumberTipIsShow", CallNumberTipIsShow);
    visit("ShareDailyTime", ShareDailyTime);
    visit("ShareWeeklyTime", ShareWeeklyTime);
    visit("LocalPuzzleVersion", LocalPuzzleVersion, Reachable::kAmount);
    visit("LostAllDiamonCount", LostAllDiamonCount, Reachable::kCount);
    visit("LevelMapIsStepMode", LevelMapIsStepMode);
    visit("TipUnlockLevels", TipUnlockLevels, Reachable::Each{Reachable::Between{1, Reachable::kCount.most}});
    visit("UploadHeadPics", UploadHeadPics, Reachable::kUploadedPhotos);
    visit("Oprations", Oprations, Reachable::Counts{});
  }

  /// Counts an action. It requests no save: the count is stored with the next one.
  void AddOpration(const std::string& key) { Oprations[key] = Reachable::Added(Reachable::kAmount, Oprations[key], 1); }

 private:
  friend PlayerDataBase;

  static std::shared_ptr<PlayerGOD> Create();
  void InnerSave(bool immediately) override;
};
