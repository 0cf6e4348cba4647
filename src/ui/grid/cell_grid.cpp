/*
 * Lays out cells in rows and columns and finds them again by place, data index or point. The
 * SetGridData calls store the measures and drop the old cells, and CreateGridNodes then makes new
 * ones. Place derives a cell's position and Number its data index, both from the column and row,
 * and the data controller is told once they are set. gridNodes_ says which cell is where, while
 * storage_ owns them.
 */
#include "ui/grid/cell_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/ui/graphics/polyline.h"

CellGrid::CellGrid(ISupuerGridDataCtrl* dataCtrl, int dataHoriCount, int dataVertCount, NodeCreater nodeCreater)
    : dataHoriNodeCount_(dataHoriCount),
      dataVertNodeCount_(dataVertCount),
      dataCtrl_(dataCtrl),
      nodeCreater_(std::move(nodeCreater)) {}

void CellGrid::InitDataByRect(const Node& rect, int horiCount, int vertCount) {
  // Has to come before TileRect, because it overwrites the cell size and the start position with
  // the zeros given here.
  SetGridData(horiCount, vertCount, 0, 0, {});
  TileRect(rect);
}

void CellGrid::TileRect(const Node& rect) {
  if (horiNodeCount_ <= 0 || vertNodeCount_ <= 0) return;
  const Vec2 size = rect.Size();
  nodeSize_ = size / Vec2(horiNodeCount_, vertNodeCount_);
  // The centre of the top-left cell, with the rectangle's centre as origin. A 300 by 200 rectangle
  // with 3 columns and 2 rows has cells of 100 by 100 and starts at (-100, 50).
  startPos_ = Vec2(nodeSize_.x - size.x, size.y - nodeSize_.y) / 2.f;
}

void CellGrid::SetGridData(int horiCount, int vertCount, float width, float height, Vec2 startPos) {
  horiNodeCount_ = horiCount;
  vertNodeCount_ = vertCount;
  nodeSize_ = {width, height};
  startPos_ = startPos;
  DropNodes();
}

void CellGrid::SetGridData(const Rect& activeSize, float width, float height, Vec2 startPos, int startDataIndex) {
  const auto cellsToCover = [](float length, float cell) {
    // Rounds up so that a cell cut by the edge is still there: a length of 250 with cells of 100
    // needs 3. A cell size of zero or less gives no cells instead of a division by zero.
    return cell > 0 ? static_cast<int>(std::ceil(length / cell)) : 0;
  };
  activeSize_ = activeSize;
  startDataIndex_ = startDataIndex;
  SetGridData(cellsToCover(activeSize.Width(), width), cellsToCover(activeSize.Height(), height), width, height,
              startPos);
}

void CellGrid::DropNodes() {
  // The table holds bare pointers into storage_, so the two are emptied together.
  gridNodes_.clear();
  storage_.clear();
}

void CellGrid::CreateGridNodes() {
  DropNodes();
  for (int row = 0; row < vertNodeCount_; ++row) {
    std::vector<GridNode*>& nodes = gridNodes_.emplace_back();
    for (int column = 0; column < horiNodeCount_; ++column) {
      GridNode& node = *storage_.emplace_back(nodeCreater_());
      Place(node, column, row);
      Number(node);
      // The cell already has its place and number here, but it joins its row only afterwards, so
      // GetNode() does not find it yet during this call.
      Tell(&ISupuerGridDataCtrl::DoCreateNode, node);
      nodes.push_back(&node);
    }
  }
}

void CellGrid::Place(GridNode& node, int column, int row) const {
  node.horiPosIndex = column;
  node.vertPosIndex = row;
  node.width = nodeSize_.x;
  node.height = nodeSize_.y;
  // Rows count downward while y points up, hence the minus.
  node.pos = startPos_ + Vec2(column, -row) * nodeSize_;
}

void CellGrid::Number(GridNode& node) const {
  // A step down a row skips a whole row of the data, not of the visible cells. With data 10 wide
  // and a start index of 23, column 2 of row 1 shows 23 + 2 + 10 = 35.
  node.dataIndex = startDataIndex_ + node.horiPosIndex + node.vertPosIndex * dataHoriNodeCount_;
}

void CellGrid::Tell(void (ISupuerGridDataCtrl::*change)(GridNode&), GridNode& node) const {
  if (dataCtrl_) (dataCtrl_->*change)(node);
}

void CellGrid::ForEachPlace(const std::function<void(GridNode&, int, int)>& action) {
  for (int row = 0; row < std::ssize(gridNodes_); ++row) {
    for (int column = 0; column < std::ssize(gridNodes_[row]); ++column) action(*gridNodes_[row][column], column, row);
  }
}

GridNode* CellGrid::GetNode(int horIndex, int vertIndex) const {
  if (vertIndex < 0 || vertIndex >= std::ssize(gridNodes_)) return nullptr;
  const std::vector<GridNode*>& row = gridNodes_[vertIndex];
  return horIndex >= 0 && horIndex < std::ssize(row) ? row[horIndex] : nullptr;
}

GridNode* CellGrid::GetNodeByDataIndex(int dataIndex) const {
  for (const std::vector<GridNode*>& row : gridNodes_) {
    const auto found = std::ranges::find(row, dataIndex, &GridNode::dataIndex);
    if (found != row.end()) return *found;
  }
  return nullptr;
}

GridNode* CellGrid::NodeAtOffset(Vec2 fromFirstCenter) const {
  // The half shifts the origin from the first cell's centre to its corner. With cells 100 wide, an
  // offset of 140 gives 1.9 and so column 1, 160 gives column 2, and -60 gives -1, which is
  // outside.
  const Vec2 place = glm::floor(Vec2(fromFirstCenter.x, -fromFirstCenter.y) / nodeSize_ + 0.5f);
  // Tested before the conversion, which is undefined for a far point or a grid of no size.
  if (!Rect{{}, Vec2(horiNodeCount_, vertNodeCount_)}.Contains(place)) return nullptr;
  // GetNode tests the indices against the table once more, so a place without a cell gives null
  // here too.
  return GetNode(static_cast<int>(place.x), static_cast<int>(place.y));
}

GridNode* CellGrid::GetNodeByLocalPos(Vec2 point) const { return NodeAtOffset(point - startPos_); }

GridNode* CellGrid::GetNodeByPos(Vec2 position) const {
  // Clamping leaves a point unchanged just when it lies inside the area, edges included.
  const bool isVisible = position == glm::clamp(position, activeSize_.min, activeSize_.max);
  // Measures from where the head is now, not from startPos_ as GetNodeByLocalPos does, so it stays
  // right when the cells have moved.
  return isVisible && head() ? NodeAtOffset(position - head()->pos) : nullptr;
}

void CellGrid::SetNode(int horIndex, int vertIndex, GridNode& node) {
  // GetNode serves as the bounds test before the table is written.
  if (GetNode(horIndex, vertIndex)) gridNodes_[vertIndex][horIndex] = &node;
}

void CellGrid::SwapNodePos(GridNode& a, GridNode& b) {
  std::swap(a.horiPosIndex, b.horiPosIndex);
  std::swap(a.vertPosIndex, b.vertPosIndex);
  // The indices have changed hands already, so each cell is entered in the table, placed and
  // numbered from its new ones.
  for (GridNode* node : {&a, &b}) {
    SetNode(node->horiPosIndex, node->vertPosIndex, *node);
    Place(*node, node->horiPosIndex, node->vertPosIndex);
    Number(*node);
  }
  // A second loop, so that the controller hears of the change when both cells are complete and can
  // look up either.
  for (GridNode* node : {&a, &b}) Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, *node);
}

void CellGrid::RebuildGrid() {
  ForEachPlace([this](GridNode& node, int column, int row) {
    Place(node, column, row);
    Tell(&ISupuerGridDataCtrl::DoRebuildGird, node);
  });
}

void CellGrid::RebuildGrid(Vec2 startPos) {
  // Without cells the call leaves the stored start position as it was.
  if (!head()) return;
  startPos_ = startPos;
  RebuildGrid();
}

void CellGrid::RebuildGrid(const Node& rect) {
  TileRect(rect);
  RebuildGrid();
}

void CellGrid::RebuildGrid(Vec2 startPos, int startDataIndex, float nodeWidth, float nodeHeight) {
  if (!head()) return;
  startPos_ = startPos;
  startDataIndex_ = startDataIndex;
  nodeSize_ = {nodeWidth, nodeHeight};
  ForEachPlace([this](GridNode& node, int column, int row) {
    Place(node, column, row);
    // The new number must be set before the controller is told, so that it fills the cell from the
    // right data.
    Number(node);
    Tell(&ISupuerGridDataCtrl::DoRebuildGird, node);
  });
}

void CellGrid::DrawGrid(const Node& parent, const Color& lineColor) {
  if (!dataCtrl_) return;
  ForEachPlace([&](GridNode& node, int, int) {
    if (!dataCtrl_->NeedDrawGrid(node)) return;
    node.UpdateBunods();
    // The first corner is repeated at the end to close the outline, so five points give four
    // lines.
    const std::array strip{node.leup, node.reup, node.redow, node.ledow, node.leup};
    for (std::size_t i = 1; i < strip.size(); ++i) {
      FrameLines::Add(parent.ToWorld(strip[i - 1]), parent.ToWorld(strip[i]), lineColor);
    }
  });
}
