// The player's progress: wealth, level, power stocks, unlocks and statistics. Wealth and stocks change through PDM.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/ordered_set.h"
#include "data/player/player_data_base.h"
#include "data/player/reachable.h"
#include "defs/tools_item.h"

struct SyncData;

class PlayerGD final : public PlayerDataBase<PlayerGD> {
 public:
  /// The first start writes it, so a save that lacks it has lost the player's progress.
  static constexpr bool kIsInEverySave = true;

  std::int64_t CoinCount = 10000;
  std::int64_t DiamonCount = 100;  ///< Gems.
  std::int64_t GemPointCount = 0;
  int PlayerLevel = 1;
  int NowXpCount = 0;        ///< Within the current level.
  int LevelUpPalyTimes = 0;  ///< Rounds since the last level-up.
  int VipLevel = 0;
  int NowVipPoint = 0;
  int GameRateSate = 0;              ///< The rate dialog: 0 not answered, 1 agreed, 2 declined.
  DateTime LGSBT = DateTime::Now();  ///< When the free bonus was last collected.
  int HouriBounsCount = 12;          ///< Gems in the next free bonus.
  bool IsBuyRemoveAd = false;
  std::int64_t Version = 0;  ///< Counts save requests.
  DateTime InstallTime = DateTime::Now();
  std::int64_t TotalBingoCount = 0;
  std::int64_t TotalCardPlay = 0;
  std::int64_t ServerPuzzleVersion = 0;
  bool IsInit = false;          ///< The first-run stocks were given.
  bool IsNoramlReward = false;  ///< Cards win by the normal schedule rather than the generous one.
  DateTime LGVBT;
  std::set<int> UnlockLevels{1, 2};
  std::string TaskInfo;  ///< The quests' state, as JSON.
  std::vector<int> UnLockCardCounts{1, 2, 4};
  std::vector<ToolsItemOf<ItemType>> PowerData;
  OrderedSet<std::string> GrantedOrders;  ///< The stores' ids of the purchases that have been granted, oldest first.

  /// Each field that play bounds names its bounds, which reading the record holds it to.
  void VisitFields(auto&& visit) {
    visit("CoinCount", CoinCount, Reachable::kAmount);
    visit("DiamonCount", DiamonCount, Reachable::kAmount);
    visit("GemPointCount", GemPointCount, Reachable::kAmount);
    visit("PlayerLevel", PlayerLevel, Reachable::Level{});
    visit("NowXpCount", NowXpCount, Reachable::kCount);
    visit("LevelUpPalyTimes", LevelUpPalyTimes, Reachable::kCount);
    visit("VipLevel", VipLevel, Reachable::VipGrade{});
    visit("NowVipPoint", NowVipPoint, Reachable::kCount);
    visit("GameRateSate", GameRateSate, Reachable::Between{0, 2});
    visit("LGSBT", LGSBT);
    visit("HouriBounsCount", HouriBounsCount, Reachable::kCount);
    visit("IsBuyRemoveAd", IsBuyRemoveAd);
    visit("Version", Version, Reachable::kAmount);
    visit("InstallTime", InstallTime);
    visit("TotalBingoCount", TotalBingoCount, Reachable::kAmount);
    visit("TotalCardPlay", TotalCardPlay, Reachable::kAmount);
    visit("ServerPuzzleVersion", ServerPuzzleVersion, Reachable::kAmount);
    visit("IsInit", IsInit);
    visit("IsNoramlReward", IsNoramlReward);
    visit("LGVBT", LGVBT);
    visit("UnlockLevels", UnlockLevels, Reachable::Each{Reachable::Between{1, Reachable::kCount.most}});
    visit("TaskInfo", TaskInfo, Reachable::ObjectText{});
    visit("UnLockCardCounts", UnLockCardCounts, Reachable::Each{Reachable::kCardCounts});
    visit("PowerData", PowerData, Reachable::Stocks{});
    visit("GrantedOrders", GrantedOrders, Reachable::kGrantedOrders);
  }

  /// Called as the record is read, before its fields are held to their rules. Reading appends the stored counts of
  /// cards to the first ones, which would otherwise grow the save at every start: each is kept once.
  void OnRead();

  static TimeSpan InstallTimeSpan();

  /// The total of all power stocks.
  std::int64_t GetPowerCount() const;

  SyncData GetSyncData();
  /// Requests no save.
  void SetFromSyncData(SyncData sync);

 private:
  friend PlayerDataBase;

  static std::shared_ptr<PlayerGD> Create();
  void InnerSave(bool immediately) override;
  void SetDefault();
};
