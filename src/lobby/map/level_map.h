// The lobby: every level as a tile on pages of six, and the buttons that lead to videos, ranks and quests. Every exit
// destroys it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/tasks/task_sequence.h"
#include "data/tables/rows.h"
#include "framework/screens/view_binding.h"
#include "framework/tutorial/tutorial.h"
#include "platform/ui/controls/pager.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

class LevelMapUICtrl_Base : public ViewBinding<> {
 protected:
  struct LevelItem_IC {
    explicit LevelItem_IC(const Handle<Node>& tile);

    Handle<Node> self;
    Handle<Image> icon;
    Handle<Node> lockPart;
    Handle<Node> lockIcon;
    Handle<Text> unlockTip;
  };

  struct UnlockTip_IC {
    explicit UnlockTip_IC(const Handle<Node>& panel);

    Handle<Node> content;
    Handle<Text> title;
    Handle<Text> tipText;
    Handle<Button> play;
    Handle<Button> close;
  };

  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnAdEarnClick() {}
  virtual void OnActivitiesClick() {}
  virtual void OnQuestClick() {}
  virtual void OnProfileClick() {}
  virtual void OnUnlockTip_IC_Play_Click() {}
  virtual void OnUnlockTip_IC_Close_Click() {}

  Handle<Pager> levelPageList_;
  Handle<Node> levelPage_;
  Handle<Node> levelItem_;
  Handle<Node> unlockTip_;
};

class LevelMapUICtrl : public LevelMapUICtrl_Base, public ITouristGuide {
 public:
  /// The newest map; empty when there is none.
  static Handle<LevelMapUICtrl> I();
  /// Has the next map go straight on to the level that was played last.
  static void SetAutoOpenBetUI(bool isOn);
  /// Reads the map's layout, with the pictures that it names, and the levels' icons, and keeps them for a while, so
  /// that a map opened soon after does not read them in its first frame. The tables are left to the map, which tells
  /// of a damaged one.
  static void ReadAhead();

  /// Ignores a level that is still locked.
  void OnClickLevelItem(const GameLevelConfig& row);
  /// Leaves for the level's bet screen.
  void InitToLevel(const GameLevelConfig& row);

  void ShowUnlockTip(int level);
  void CloseUnlockTip(bool isBuy);
  /// For development: opens the summary of a made-up round of the tile's level.
  void TestSummary(const Handle<Node>& tile);

  void StartGuide(int index, TouristGuideUICtrl& ui) override;
  void EndGuide(int index, TouristGuideUICtrl& ui) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAdEarnClick() override;
  void OnActivitiesClick() override;
  void OnQuestClick() override;
  void OnProfileClick() override;

 private:
  void BuildPages();
  void FillTile(const LevelItem_IC& tile, const GameLevelConfig& row);
  /// Covers the map with clouds, and puts `screen` for that level in its place.
  void LeaveFor(GameAsset& screen, const GameLevelConfig& row);

  void OnLevelMapTaskFinish();
  void PlayUnlockAnimation(const std::vector<int>& levels);
  void CheckAutoOpenBetUI();

  /// Levels are not on sale.
  void BuyLevelClick() {}

  std::vector<GameLevelConfig> levelConfigs_;
  std::map<int, LevelItem_IC> levelToLevelItems_;
  TaskQuence taskQuence_;
  bool isLeaving_ = false;

  std::optional<UnlockTip_IC> unlockTipItem_;
  /// The level that the unlock tip is open for.
  std::optional<int> unlockTipLevel_;
};
