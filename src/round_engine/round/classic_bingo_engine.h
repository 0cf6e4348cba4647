// The engine of a classic round, and the base of all the others: cards seeded to their targets, free start items, one
// bingo per card, powers, the rocket and the payout.
#pragma once

#include <memory>

#include "data/tables/rows.h"
#include "round_engine/payout/summary_info.h"
#include "round_engine/round/bingo_engine.h"
#include "round_engine/round/room_hooks.h"

struct PuzzleDeatil;

class ClassicBingoEngine : public BingoEngine {
 public:
  // The level being played, set when the player picks it on the map.

  static const GameLevelConfig& LevelConfig();
  static void SetLevelConfig(GameLevelConfig level);
  /// The very record that the save holds; null until a level is picked.
  static std::shared_ptr<::PuzzleDeatil> PuzzleDeatil();
  static void SetPuzzleDeatil(std::shared_ptr<::PuzzleDeatil> puzzle);
  /// Whether the level's puzzle is there and not yet done, so that a round may deal its pieces.
  static bool PuzzleTakesPieces();

  /// An engine for a real round of the level. It draws the call list.
  explicit ClassicBingoEngine(int engineId);

  /// Whether this engine only plays the rules demo.
  bool IsRuleEngine() const { return isRuleEngine_; }
  /// The hooks of the level's room.
  const RoomHooks& Room() const { return room_; }
  std::vector<int> GetWillCallNumbers() const override;

  /// Deals the round's coin bag, puzzle pieces and gift box, where one is offered, and returns their cells.
  virtual BingoNodes DoStartCreateFreeItems();
  /// Also saves the choice for later rounds.
  void SetIsAutoSelect(bool isAutoSelect) override;
  /// Fires the charged power, if there is one and it finds targets, and sends UsePowers.
  virtual void UsePowerItem();
  /// `count` targets on each card in play, where it has any. A cell can come twice.
  BingoNodes GetUsePowerNode(ItemType type, int count) const;
  /// A target for a daubing power, which tries not to hand out a bingo. Null when all is daubed.
  BingoNode* GetPanelAutoSelectToolUseNode(const BingoPanel& panel) const;
  /// The cards that the rocket serves: all that have not won. In a themed room they win here and now; elsewhere their
  /// views go on to daub the pattern that BingoPanel::GetUseRoketSelectShape picks.
  virtual BingoPanels UseRoket();
  void DoGameOver(GameOverKind overType) override;
  void DoTest() override;

  /// Pays the finished round out to the player and fills SummaryInfos. Only the first call pays.
  virtual void Summary();
  /// Credits the crops collected to the farm. Not part of Summary.
  void DoSummaryFarm();
  /// The payout step by step, for the summary screen to play back.
  const SummaryRecords& SummaryInfos() const { return summaryInfos_; }

 protected:
  /// Asks for an engine for the rules demo: it draws a call list too, but has no schedule of targets and no powers.
  struct ForRulesDemo {};
  explicit ClassicBingoEngine(ForRulesDemo);

  std::unique_ptr<BingoPanel> PanelCreater(int id) override;
  int GetPanelTargetBingoCount(int panelId) override;
  std::vector<CellNumber> PanelNumberCreater(BingoPanel& panel) override;
  void DoNodeSelectRewards(NodeSelectResult& result) override;
  void NodeSelectOtherSpecilOpration(NodeSelectResult& result) override;
  void DoCheckPowerIsFullAndUse(NodeSelectResult& result) override;
  virtual void OnPowerStateChange(PowerState oldState, PowerState newState);
  virtual void OnChargeUpdate(int old, int nowCharge);

 private:
  void PrepareNumbers();
  UsePowerParm ApplyPower(const ToolsItem& power, const BingoNodes& targets);

  RoomHooks room_;
  bool isRuleEngine_ = false;
  std::vector<int> panelTargetBingos_;
  SummaryRecords summaryInfos_;
};
