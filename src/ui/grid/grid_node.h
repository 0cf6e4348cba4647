// One cell of a grid, and the owner that a scrolling grid tells about its cells.
#pragma once

#include "core/geometry.h"

struct GridNode {
  virtual ~GridNode() = default;

  Rect Bounds() const { return Rect::Around(pos, {width, height}); }
  /// Brings the corners up to date with the position and size.
  void UpdateBunods();

  /// The centre, in the grid's space.
  Vec2 pos{};
  int horiPosIndex = 0;  ///< Column, from 0 at the left.
  int vertPosIndex = 0;  ///< Row, from 0 at the top.
  /// The entry of the data grid that the cell shows.
  int dataIndex = 0;
  float width = 0;
  float height = 0;
  /// Left-up, right-up, left-down and right-down.
  Vec2 leup{}, reup{}, ledow{}, redow{};
};

class ISupuerGridDataCtrl {
 public:
  virtual ~ISupuerGridDataCtrl() = default;

  virtual void DoCreateNode(GridNode& node) = 0;
  /// The cell was recycled or swapped: it has a new data index and position.
  virtual void DoChangeDataIndex(GridNode& node) = 0;
  /// The cell was scrolled.
  virtual void DoMoveNode(GridNode& node) = 0;
  virtual bool NeedDrawGrid(const GridNode& node) = 0;
  /// The cell has a new size and position.
  virtual void DoRebuildGird(GridNode& node) = 0;
};
