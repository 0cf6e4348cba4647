// Rectangular cells in rows and columns. The grid either tiles a rectangle, or is a window that scrolls over a larger
// data grid by recycling the rows and columns that leave it. Its space has the origin at the centre and y up.
// SuperGird<T> (super_grid.h) gives the cells a type.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/lifetime.h"
#include "ui/grid/grid_node.h"

class Node;

/// It owns its cells, which keep their addresses until the next SetGridData() or CreateGridNodes().
class CellGrid {
 public:
  using NodeCreater = std::function<std::unique_ptr<GridNode>()>;

  virtual ~CellGrid() = default;

  int horiCount() const { return horiNodeCount_; }
  int vertCount() const { return vertNodeCount_; }
  float gridNodeWidth() const { return nodeSize_.x; }
  float gridNodeHeight() const { return nodeSize_.y; }
  /// The centre of the top-left cell, as last laid out.
  Vec2 startPos() const { return startPos_; }

  // Setting up. The first three drop the cells.

  /// Cells that tile `rect` exactly.
  virtual void InitDataByRect(const Node& rect, int horiCount, int vertCount);
  void SetGridData(int horiCount, int vertCount, float width, float height, Vec2 startPos);
  /// As many cells as it takes to cover the visible area.
  void SetGridData(const Rect& activeSize, float width, float height, Vec2 startPos, int startDataIndex);
  void CreateGridNodes();

  // Look-ups, which answer null outside the grid.

  virtual GridNode* GetNode(int horIndex, int vertIndex) const;
  /// The top-left and the bottom-right cell.
  virtual GridNode* head() const { return GetNode(0, 0); }
  virtual GridNode* tail() const { return GetNode(horiNodeCount_ - 1, vertNodeCount_ - 1); }
  virtual GridNode* GetNodeByDataIndex(int dataIndex) const;
  /// The cell under a point, in a grid that has not been scrolled.
  virtual GridNode* GetNodeByLocalPos(Vec2 point) const;
  /// The cell under a point of the visible area, wherever the grid has been scrolled.
  virtual GridNode* GetNodeByPos(Vec2 position) const;

  // Changes.

  /// Puts one of this grid's cells at a place, leaving the cell itself as it is. Ignored outside the grid.
  void SetNode(int horIndex, int vertIndex, GridNode& node);
  virtual void SwapNodePos(GridNode& a, GridNode& b);

  /// Each lays the existing cells out again; only the last renumbers them.
  virtual void RebuildGrid();
  virtual void RebuildGrid(Vec2 startPos);
  virtual void RebuildGrid(const Node& rect);
  virtual void RebuildGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight);

  /// Shows, for this frame, the outlines of the cells that the data controller picks.
  virtual void DrawGrid(const Node& parent, const Color& lineColor);

  // Scrolling.

  /// Answers the distance really moved: one cell at most, and never past an end of the data.
  Vec2 MoveGird(Vec2 distance);
  Vec2 GetCanMoveDistance(Vec2 distance) const;
  /// Resizes the cells about the one at the origin.
  virtual void DoScale(float scaleRate, float nodeStartWidth, float nodeStartHeight);
  /// Shifts the start position, recycling where it can, so that the next rebuild leaves no gap at an edge.
  virtual void SetRealStartPos();

 protected:
  /// `dataCtrl` may be null; otherwise it must outlive the grid.
  CellGrid(ISupuerGridDataCtrl* dataCtrl, int dataHoriCount, int dataVertCount, NodeCreater nodeCreater);

 private:
  /// The end of the grid that a recycled row or column goes to.
  enum class End { Front, Back };
  /// Whether the data goes on beyond each side of the cells.
  struct MoreData {
    bool left, right, above, below;
  };

  void TileRect(const Node& rect);
  void DropNodes();
  void Place(GridNode& node, int column, int row) const;
  void Number(GridNode& node) const;
  GridNode* NodeAtOffset(Vec2 fromFirstCenter) const;
  void ForEachPlace(const std::function<void(GridNode&, int column, int row)>& action);
  void Tell(void (ISupuerGridDataCtrl::*change)(GridNode&), GridNode& node) const;

  MoreData FindMoreData() const;
  /// From the head's top-left corner to the tail's bottom-right one.
  Rect CoveredArea() const;
  void CheckAndChangePos(Vec2 distance);
  void DoChangeHori(End destination);
  void DoChangeVert(End destination);

  Vec2 nodeSize_{};
  int horiNodeCount_ = 0;
  int vertNodeCount_ = 0;
  int dataHoriNodeCount_;
  int dataVertNodeCount_;
  Vec2 startPos_{};
  int startDataIndex_ = 0;
  Rect activeSize_{};
  std::vector<std::unique_ptr<GridNode>> storage_;
  /// Row by row.
  std::vector<std::vector<GridNode*>> gridNodes_;
  ISupuerGridDataCtrl* dataCtrl_;
  NodeCreater nodeCreater_;
};
