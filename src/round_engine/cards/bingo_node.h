// One cell of a bingo card: its number, whether it is daubed, and what lies on it.
#pragma once

#include <functional>
#include <vector>

#include "core/lifetime.h"
#include "core/objects/data_container.h"
#include "defs/tools_item.h"

class BingoPanel;
struct BingoShapeNode;

enum class NodeSelectState { UnSelected, SelectedRight, SelectedError, WaitSelect };

class BingoNode : public Tracked, public DataContanerBase {
 public:
  static constexpr int kNoNumber = -1;
  /// The room kind of a cell that the room has put nothing on.
  static constexpr int kPlain = -1;

  BingoNode(BingoPanel& panel, int column, int row) : panel_(panel), horiIndex_(column), vertIndex_(row) {}

  BingoPanel& Panel() const { return panel_; }
  /// The column, from 0 at the left.
  int HoriIndex() const { return horiIndex_; }
  /// The row, from 0 at the top.
  int VertIndex() const { return vertIndex_; }
  bool PosIsEqueal(const BingoNode& other) const;
  float Distance(const BingoNode& other) const;
  bool IsCenter() const;
  /// This cell's place in the card's pattern grid.
  BingoShapeNode& ToShapeNode() const;

  bool IsSelect() const { return SelectState == NodeSelectState::SelectedRight; }

  /// The item lying on the cell, collected by daubing it.
  const ToolsItem& NodeType() const { return nodeType_; }
  bool HasItemType() const;
  void ChangeItemType(const ToolsItem& item) { nodeType_ = item; }
  /// Keeps the item's count.
  void ChangeItemType(const ItemKind& kind) { nodeType_.Type = kind; }

  // Conditions for the card's searches.
  static bool NoCenter(const BingoNode& node) { return !node.IsCenter(); }
  static bool NoSelect(const BingoNode& node) { return !node.IsSelect(); }
  static bool NoItemType(const BingoNode& node) { return !node.HasItemType(); }
  static bool NoSelectAndUse(const BingoNode& node) { return NoSelect(node) && NoItemType(node); }

  int Number = kNoNumber;
  NodeSelectState SelectState = NodeSelectState::UnSelected;
  /// What a themed room has put here (a gem, a block, a hero...), in that room's own numbering.
  int NodeSpecilType = kPlain;

 private:
  friend class BingoPanel;

  void ChangePos(int column, int row);

  BingoPanel& panel_;
  int horiIndex_;
  int vertIndex_;
  ToolsItem nodeType_;
};

using BingoNodes = std::vector<BingoNode*>;
/// A cell passes when every one of them holds.
using NodeConditions = std::vector<std::function<bool(const BingoNode&)>>;
