// A bingo card. It owns its cells, which keep their addresses for the whole round, and its pattern grid.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "round_engine/cards/bingo_node.h"
#include "round_engine/cards/bingo_shape.h"
#include "round_engine/cards/panel_bingo_info.h"

class BingoEngine;

enum class PanelSate {
  None,
  StartInit,     ///< Dealt, not yet in play.
  Operation,     ///< In play.
  CantOpration,  ///< Stopped by the end of the round, or frozen by its room.
  BingoRight,    ///< Finished with a bingo.
  BingoError,    ///< Finished by a room's losing rule.
};

/// A number and the cell that gets it.
struct CellNumber {
  int column;
  int row;
  int number;
};

class BingoPanel : public Tracked, public DataContanerBase {
 public:
  BingoPanel(BingoEngine& engine, BingoShape shape, int id = 0);

  /// Makes the cells, lets a subclass seed them, and numbers them through NumberCreater.
  void InitPanel();

  BingoEngine& Engine() const { return engine_; }
  BingoShape& ShapeManager() { return shapeManager_; }
  const BingoShape& ShapeManager() const { return shapeManager_; }
  int HoriCount() const { return shapeManager_.Hori(); }
  int VertCount() const { return shapeManager_.Vert(); }

  ::PanelSate PanelSate() const { return panelSate_; }
  virtual void UpdatePanelState(::PanelSate state) { panelSate_ = state; }
  /// Neither won nor lost.
  virtual bool IsActive() const;
  /// Whether the card takes the player's daubs.
  static bool CanOpration(const BingoPanel& panel) { return panel.panelSate_ == ::PanelSate::Operation; }

  // Cells. Look-ups outside the card give null, or no cells.

  /// Row by row.
  const BingoNodes& AllNodes() const { return allNodes_; }
  BingoNode* GetNode(int column, int row) const;
  /// The cell that holds `number`, or null.
  BingoNode* NumberToNode(int number) const;
  BingoNodes GetHoriNodes(int row) const;
  BingoNodes GetVertNodes(int column) const;
  /// Null unless both sides are odd.
  BingoNode* CenterNode() const;
  BingoNode& ShapeNodeToBingoNode(const BingoShapeNode& place) const { return *GetNode(place.Hori, place.Vert); }
  BingoNodes ShapeNodesToBingoNodes(const ShapeNodes& places) const;
  /// Visits the cells row by row until `action` returns false.
  void OprationNodes(const std::function<bool(BingoNode&)>& action) const;
  /// Exchanges two cells' places. Number, item and daub go with a cell; the seeding marks stay behind.
  virtual void SwapNodePos(BingoNode& a, BingoNode& b);

  // Searches. With no conditions at all, FindAllNodes and RandomFindNode find nothing.

  BingoNodes FindAllNodes(const NodeConditions& conditions) const;
  /// The first passing cell after a random start, which is not an even draw among the passing cells.
  BingoNode* RandomFindNode(const NodeConditions& conditions) const;
  /// These two consider only cells that can take an item: empty, undaubed and not the centre.
  virtual BingoNode* FindCanUseNoCenterNode(const NodeConditions& conditions = {}) const;
  virtual BingoNodes FindCanUseNoCenterNodes(const NodeConditions& conditions = {}) const;
  /// Spreads items over random free cells, for as long as there are any, and returns those cells.
  virtual BingoNodes RandomCreateToolItem(const std::vector<ToolsItem>& items, const NodeConditions& conditions = {});

  // Patterns and bingos.

  /// The finished patterns through `node` that the card has not scored yet.
  virtual ShapeItems GetNewShapeNodes(const BingoNode& node) const;
  /// Up to `count` unfinished patterns, cheapest first: few open cells, which lie on few other open patterns.
  virtual ShapeItems GetUseRoketSelectShape(int count) const;
  int GetBingoCount(BingoType type) const;
  void AddBingoInfo(BingoType type, BingoNodes nodes = {});
  void AddShapeBingoInfo(int shapeId, BingoNodes nodes);

  int PanelId;
  /// How many bingos the card is seeded to reach.
  int TargetBingoCount = 0;
  std::vector<PanelBingoInfo> BingoInfos;
  std::function<std::vector<CellNumber>(BingoPanel&)> NumberCreater;
  /// The Index of the card's latest accepted daub.
  int PanelSelectIndex = -1;
  /// The card's progress towards its room's goal.
  int PanelCollectData = 0;
  /// The view that shows the card; see BingoPCF::GetItemObj.
  Handle<Tracked> ItemObj;

 protected:
  /// Before the cells exist.
  virtual void InitStart() {}
  /// The cells exist but have no numbers: the moment to mark places, or to fix a cell's number.
  virtual void CreateNumberPre() {}
  /// Every cell has its number.
  virtual void InitFinish() {}

 private:
  void CreateNodes();
  void CreateNumber();
  BingoNode*& Slot(const BingoNode& node) { return allNodes_[node.HoriIndex() + HoriCount() * node.VertIndex()]; }

  BingoEngine& engine_;
  BingoShape shapeManager_;
  ::PanelSate panelSate_ = ::PanelSate::StartInit;
  std::deque<BingoNode> storage_;
  BingoNodes allNodes_;
  std::map<int, BingoNode*> numberToNodeMap_;
};

using BingoPanels = std::vector<BingoPanel*>;
