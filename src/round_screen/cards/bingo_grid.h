// The cell views of one card.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/animation/tween.h"
#include "round_engine/cards/bingo_node.h"
#include "ui/grid/super_grid.h"

struct BingoGridNode;

/// Knows the parts of a cell's layout. A room whose cells have more parts derives from it.
struct GirdItem_IC {
  explicit GirdItem_IC(Handle<Node> cellObject);
  virtual ~GirdItem_IC() = default;

  void InitGridNode(BingoGridNode& cell) const;

  Handle<Node> self;
  Handle<Node> selectd;
  Handle<Node> text;
  Handle<Node> autoSelect;
  Handle<Node> background;
  Handle<Node> bingoEffect;
  Handle<Node> itemRing;
};

/// A cell view. It lives as long as its card view. Each part is empty when the layout lacks it.
struct BingoGridNode : GridNode {
  /// Shows `mark`, one of the parts below, in place of the number.
  void ShowMark(const Handle<Node>& mark) const;
  void HideAllParts() const;
  /// Moves the number aside, shrinking it as little as it can, so that a picture laid at an edge or in a corner of the
  /// cell meets none of it, nor do the pictures given before. A picture over the middle of the cell lies behind the
  /// number, which is drawn over it.
  void MakeRoomFor(const Handle<Node>& picture);

  Handle<BingoNode> NodeData;
  Handle<Node> NodeObj;
  Handle<Node> numberText;
  /// The daub mark.
  Handle<Node> selected;
  /// The icon of the item that lies on the cell, put there by the round screen.
  Handle<Node> typeIcon;
  Handle<Node> missedIcon;
  Handle<Node> noNumber;
  Handle<Node> background;
  /// The mark of a free or power daub.
  Handle<Node> autoSelected;
  /// The look of a cell in a finished pattern.
  Handle<Node> bingoEffect;
  /// Shown round the cell while an item lies on it.
  Handle<Node> itemRing;

  /// What the number has made room for, and where it stood and how large it was before.
  std::vector<Handle<Node>> besideNumber;
  std::optional<std::pair<Vec2, float>> numberAtRest;

  std::unique_ptr<GirdItem_IC> itemCtrl;
  /// The latest shake after a wrong tap, and the latest flash of the hint.
  Tween errorAni;
  Tween hintAni;
};

using BingoGridNodes = std::vector<BingoGridNode*>;

class BingoGrid : public SuperGird<BingoGridNode> {
 public:
  BingoGrid(const Handle<Node>& rect, int horiCount, int vertCount);

  /// Row by row.
  const BingoGridNodes& AllNodes() const { return allNodes_; }

  void SwapNodePos(GridNode& a, GridNode& b) override;
  /// Rearranges the grid's own cells, given as nodes[column][row]. The cells themselves stay as they are.
  void ReBuildGrid(const std::vector<BingoGridNodes>& nodes);

 private:
  void CreateNodesList();

  BingoGridNodes allNodes_;
};
