// The user service's daily, weekly and monthly boards of bingo points. Its answers are cached for a while, so that
// changing tabs does not ask again.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/net/net_define.h"
#include "services/user/user_client.h"
#include "ui/dialogs/dialog.h"

class DynamicScrollRect;

class RankUICtrl_Base : public Dialog {
 protected:
  const GameAsset& Address() const override { return VQPUI::I().RankUI; }
  void FindObjs() override;
  void InitUIEvent() override;

  virtual void OnDailyClick() {}
  virtual void OnWeeklyClick() {}
  virtual void OnMonthlyClick() {}
  virtual void OnCloseButtonClick() {}

  /// These two have a child for each board, in the order of RankType.
  Handle<Node> menus_;
  Handle<Node> rankItemPrefabs_;
  Handle<DynamicScrollRect> scrollRect_;
  Handle<Node> selfRank_;
  Handle<Node> resetTime_;
  /// Why there are no rows: the board cannot be had, or nobody is on it.
  Handle<Node> offlineNotice_;
  Handle<Node> emptyNotice_;
};

class RankUICtrl : public RankUICtrl_Base {
 public:
  /// "1D, 1H" from over a day, else "5H, 30M". A zero is written as nothing.
  static std::string GetRetTime(std::int64_t seconds);

  void InitUI(RankType type);

 protected:
  void OnStart() override { InitUI(RankType::Daily); }
  void OnDailyClick() override { InitUI(RankType::Daily); }
  void OnWeeklyClick() override { InitUI(RankType::Weekly); }
  void OnMonthlyClick() override { InitUI(RankType::Monthly); }
  void OnCloseButtonClick() override { CloseDialog(); }

 private:
  using TopList = std::vector<AnalyseManager::RankEntry>;

  void InitRankBoy();
  void FillList();
  void OnRankItemUpdate(Handle<Node> row, int index);
  void ShowNotice();
  void LoadRankInfo(RankType type);
  void InitSelfRankType();
  void LoadSelfRank(RankType type);
  void InitRestTime();

  RankType showType_ = RankType::None;
  /// The board that `rankInfo_` holds.
  RankType loadedType_ = RankType::None;
  TopList rankInfo_;
  /// The boards with a request that is under way or has failed. Neither is repeated.
  std::set<RankType> topListsAsked_;
  std::set<RankType> ownPlacesAsked_;
  std::set<RankType> topListsFailed_;
};
