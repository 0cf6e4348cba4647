// The base of every round engine. It owns the cards, deals items onto them, and answers each daub through a fixed row
// of steps that subclasses replace one by one. It never calls a screen: it changes state and sends round events.
//
// A screen drives it in this order: Init, UpdateGameState(Init), the start items and free centres,
// UpdateGameState(PlayIng), DoGameStart, then OnCallNumber and DoSelectNode as they come, and last
// UpdateGameState(GameOver) and DoGameOver. See engine_factory.h for making one.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "round_engine/cards/bingo_panel.h"
#include "round_engine/cards/panel_number_creator.h"
#include "round_engine/powers/bingo_powers.h"
#include "round_engine/round/bingo_reward_ctrl.h"
#include "round_engine/round/round_events.h"
#include "round_engine/round/round_tally.h"

/// An empty filter passes every card.
using PanelFilter = std::function<bool(const BingoPanel&)>;

class BingoEngine : public Tracked, public DataContanerBase, public RoundTally {
 public:
  // What the player chose on the bet screen. It outlasts the round.

  static constexpr std::array PerCardBetValues{1, 2, 3, 4};
  static int PanelCount();
  static void SetPanelCount(int count);
  /// In gems.
  static int PerCardBet();
  static void SetPerCardBet(int bet);
  /// The engine made last, kept for the summary screen until the next one replaces it. Null at first.
  static std::shared_ptr<BingoEngine> LastEngine();
  static void SetLastEngine(std::shared_ptr<BingoEngine> engine);

  explicit BingoEngine(int engineId = 0) : engineId_(engineId) {}

  /// The level's number.
  int EngineId() const { return engineId_; }
  /// The cards, by id.
  const BingoPanels& PanelDatas() const { return panelDatas_; }
  BingoGameState GameState() const { return gameState_; }
  bool IsAutoSelect() const { return isAutoSelect_; }
  /// The numbers that OnCallNumber was given, oldest first.
  const std::vector<int>& CalledNumbers() const { return calledNumbers_; }
  /// The round's call list, in calling order.
  virtual std::vector<int> GetWillCallNumbers() const { return {}; }

  // The round.

  /// Makes, seeds and numbers the cards.
  virtual void Init(int panelCount);
  virtual void DoGameStart();
  virtual void UpdateGameState(BingoGameState state);
  virtual void OnCallNumber(int number) { calledNumbers_.push_back(number); }
  /// Never null; IsSelectRight tells whether the daub was accepted. A room's rule may call it from inside a daub.
  virtual DaubResult DoSelectNode(BingoPanel& panel, BingoNode& node, DaubKind selectType);
  virtual void SetIsAutoSelect(bool isAutoSelect);
  /// Adds extra balls to the call list.
  virtual void AddCallNumber(int count);
  virtual void DoGameOver(GameOverKind overType);
  /// Plays the round out by itself.
  virtual void DoTest() {}

  // Finding cards and cells.

  BingoPanels FindPanels(const PanelFilter& panelFilter = {}) const;
  BingoNodes GetAllPanelCenterNodes(const PanelFilter& panelFilter = {}) const;
  /// A cell of any card that can take an item, or null.
  BingoNode* RandomGetCanUseNoCenterNode(const PanelFilter& panelFilter = {},
                                         const NodeConditions& conditions = {}) const;
  /// `count` passing cells, taken from the cards in turn. The same cell can come twice.
  BingoNodes RandomGetNodes(int count, const PanelFilter& panelFilter, const NodeConditions& conditions) const;

  // Dealing items onto free cells, for as long as there are any. Each returns the cells that got one.

  /// Copies of an item go round the cards, starting from a random one.
  virtual BingoNodes RandomCrateToolItem(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter = {},
                                         const NodeConditions& conditions = {});
  /// Every copy goes to a random card.
  virtual BingoNodes RandomCrateToolItemFast(const std::vector<ToolsItem>& items, const PanelFilter& panelFilter = {},
                                             const NodeConditions& conditions = {});
  /// Every card gets all the items.
  virtual BingoNodes RandomCrateToolItemPerPanel(const std::vector<ToolsItem>& items,
                                                 const PanelFilter& panelFilter = {},
                                                 const NodeConditions& conditions = {});

  // Null in engines that do without.
  std::unique_ptr<IBingoRewardCtrl> RewardCtrl;
  std::unique_ptr<::PanelNumberCreater> NumberCreater;
  std::unique_ptr<BingoPowers> PowersManager;

 protected:
  virtual void InitPanels(const BingoPanels& panels);
  virtual std::unique_ptr<BingoPanel> PanelCreater(int id);
  virtual int GetPanelTargetBingoCount(int /*panelId*/) { return 0; }
  virtual std::vector<CellNumber> PanelNumberCreater(BingoPanel& /*panel*/) { return {}; }

  virtual bool CheckNodeSelectRight(const BingoPanel& panel, const BingoNode& node, DaubKind selectType) const;
  virtual DaubResult DoSelectErrorNode(BingoPanel& panel, BingoNode& node, DaubKind selectType);
  virtual DaubResult DoSelectRightNode(BingoPanel& panel, BingoNode& node, DaubKind selectType);

  // The steps of an accepted daub, in order.

  /// Marks the pattern grid and finds the patterns completed.
  virtual void InitSelectNodeShapeItems(NodeSelectResult& result);
  /// Finds the daub's bingos.
  virtual void InitNodeSelectParmBingoInfo(NodeSelectResult& result);
  /// Records them on the card.
  virtual void InitNodeSelectParmBingoInfoFinish(NodeSelectResult& result);
  /// Counts what the daub collected.
  virtual void DoNodeSelectRewards(NodeSelectResult& result);
  /// Settles whether the card, and the round, go on.
  virtual void NodeSelectOtherSpecilOpration(NodeSelectResult& result);
  /// Charges the power.
  virtual void DoCheckPowerIsFullAndUse(NodeSelectResult& /*result*/) {}

  bool isAutoSelect_ = false;

 private:
  int engineId_;
  std::vector<std::unique_ptr<BingoPanel>> ownedPanels_;
  BingoPanels panelDatas_;
  BingoGameState gameState_ = BingoGameState::None;
  std::vector<int> calledNumbers_;
};
