// A CellGrid whose cells are all of one type.
#pragma once

#include <concepts>

#include "platform/scene/node.h"
#include "ui/grid/cell_grid.h"

template <std::derived_from<GridNode> T>
class SuperGird : public CellGrid {
 public:
  SuperGird() : SuperGird(nullptr, 0, 0, {}) {}

  /// Tiles `rect`; without one the grid stays empty.
  SuperGird(const Handle<Node>& rect, int horiCount, int vertCount) : SuperGird() {
    if (!rect) return;
    CellGrid::InitDataByRect(*rect, horiCount, vertCount);
    CreateGridNodes();
  }

  /// A grid that scrolls over data. The owner goes on to call SetGridData() and CreateGridNodes().
  SuperGird(ISupuerGridDataCtrl* dataCtrl, int dataHoriCount, int dataVertCount,
            std::function<std::unique_ptr<T>()> nodeCreater)
      : CellGrid(dataCtrl, dataHoriCount, dataVertCount,
                 [nodeCreater] { return nodeCreater ? nodeCreater() : std::make_unique<T>(); }) {}

  T* GetNode(int horIndex, int vertIndex) const override { return Typed(CellGrid::GetNode(horIndex, vertIndex)); }
  T* head() const override { return Typed(CellGrid::head()); }
  T* tail() const override { return Typed(CellGrid::tail()); }
  T* GetNodeByDataIndex(int dataIndex) const override { return Typed(CellGrid::GetNodeByDataIndex(dataIndex)); }
  T* GetNodeByLocalPos(Vec2 point) const override { return Typed(CellGrid::GetNodeByLocalPos(point)); }
  T* GetNodeByPos(Vec2 position) const override { return Typed(CellGrid::GetNodeByPos(position)); }

  /// A row from left to right, and a column from top to bottom. Empty outside the grid.
  std::vector<T*> GetHoriNodes(int vert) const { return Line(0, vert, 1, 0); }
  std::vector<T*> GetVertNodes(int hori) const { return Line(hori, 0, 0, 1); }

 private:
  static T* Typed(GridNode* node) { return static_cast<T*>(node); }

  std::vector<T*> Line(int column, int row, int columnStep, int rowStep) const {
    std::vector<T*> line;
    for (; T* node = GetNode(column, row); column += columnStep, row += rowStep) line.push_back(node);
    return line;
  }
};
