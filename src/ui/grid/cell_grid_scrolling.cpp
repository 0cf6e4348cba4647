/*
 * Scrolls and scales a window of reused cells over a larger data grid. A scroll limits its step,
 * shifts the cells, then carries a row or column to the side where a gap opened and renumbers it
 * from its new neighbours. The tests read only the first cell, at the top left, and the last, at
 * the bottom right, so the order in gridNodes_ must match the screen. Here y grows upwards.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/grid/cell_grid.h"

namespace {

/// Moves the last item to the front, or the first to the back.
template <class Items>
auto& Recycle(Items& items, bool toFront) {
  // Turning by one place keeps the others in order: 1 2 3 becomes 3 1 2, or 2 3 1. The list must
  // not be empty.
  std::ranges::rotate(items, toFront ? items.end() - 1 : items.begin() + 1);
  return toFront ? items.front() : items.back();
}

}  // namespace

CellGrid::MoreData CellGrid::FindMoreData() const {
  if (dataHoriNodeCount_ <= 0) return {};
  // With 10 data columns, a head at index 23 is in row 2, column 3, so there is data to its left
  // and above it.
  const std::div_t first = std::div(head()->dataIndex, dataHoriNodeCount_);
  const std::div_t last = std::div(tail()->dataIndex, dataHoriNodeCount_);
  const bool right = last.rem < dataHoriNodeCount_ - 1;
  const bool below = last.quot < dataVertNodeCount_ - 1;
  return {.left = first.rem > 0, .right = right, .above = first.quot > 0, .below = below};
}

Rect CellGrid::CoveredArea() const {
  const Rect first = head()->Bounds();
  const Rect last = tail()->Bounds();
  return {{first.min.x, last.min.y}, {last.max.x, first.max.y}};
}

Vec2 CellGrid::GetCanMoveDistance(Vec2 distance) const {
  if (!head()) return {};
  const MoreData more = FindMoreData();
  const Rect covered = CoveredArea();
  // One cell at most on each axis, because CheckAndChangePos() brings round no more than one
  // column and one row per move.
  Vec2 step = glm::clamp(distance, -nodeSize_, nodeSize_);
  if (!more.left) step.x = std::min(step.x, activeSize_.min.x - covered.min.x);
  // If the last column ends at 130 and the area at 100, with no data beyond, a step of -50 becomes
  // -30.
  if (!more.right && step.x < 0) step.x = std::max(step.x, activeSize_.max.x - covered.max.x);
  if (!more.above && step.y < 0) step.y = std::max(step.y, activeSize_.max.y - covered.max.y);
  if (!more.below && step.y > 0) step.y = std::min(step.y, activeSize_.min.y - covered.min.y);
  return step;
}

Vec2 CellGrid::MoveGird(Vec2 distance) {
  const Vec2 step = GetCanMoveDistance(distance);
  ForEachPlace([&](GridNode& node, int, int) {
    node.pos += step;
    Tell(&ISupuerGridDataCtrl::DoMoveNode, node);
  });
  // The step is also zero for a grid without cells, which has no head for the check to read.
  if (step != Vec2{}) CheckAndChangePos(step);
  return step;
}

void CellGrid::CheckAndChangePos(Vec2 distance) {
  const MoreData more = FindMoreData();
  const Rect covered = CoveredArea();
  if (more.left && distance.x > 0 && covered.min.x > activeSize_.min.x) DoChangeHori(End::Front);
  if (more.right && distance.x < 0 && covered.max.x < activeSize_.max.x) DoChangeHori(End::Back);
  if (more.above && distance.y < 0 && covered.max.y < activeSize_.max.y) DoChangeVert(End::Front);
  if (more.below && distance.y > 0 && covered.min.y > activeSize_.min.y) DoChangeVert(End::Back);
}

void CellGrid::DoChangeHori(End destination) {
  const bool toFront = destination == End::Front;
  const int step = toFront ? -1 : 1;
  for (std::vector<GridNode*>& row : gridNodes_) {
    // Refers to the cell and not to its place in the row, so it still names the old edge cell
    // after the rotation.
    const GridNode& neighbour = toFront ? *row.front() : *row.back();
    GridNode& node = *Recycle(row, toFront);
    node.dataIndex = neighbour.dataIndex + step;
    node.pos.x = neighbour.pos.x + static_cast<float>(step) * nodeSize_.x;
    Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, node);
  }
}

void CellGrid::DoChangeVert(End destination) {
  const bool toFront = destination == End::Front;
  const int step = toFront ? -1 : 1;
  // A copy of the pointers, since the rotation puts another row in this place.
  const std::vector<GridNode*> neighbours = toFront ? gridNodes_.front() : gridNodes_.back();
  const std::vector<GridNode*>& row = Recycle(gridNodes_, toFront);
  for (std::size_t column = 0; column < row.size(); ++column) {
    GridNode& node = *row[column];
    node.dataIndex = neighbours[column]->dataIndex + step * dataHoriNodeCount_;
    // Minus, as row numbers grow downwards and y upwards.
    node.pos.y = neighbours[column]->pos.y - static_cast<float>(step) * nodeSize_.y;
    Tell(&ISupuerGridDataCtrl::DoChangeDataIndex, node);
  }
}

void CellGrid::SetRealStartPos() {
  if (!head()) return;
  const MoreData more = FindMoreData();
  const Vec2 half = nodeSize_ / 2.f;
  const Vec2 span = nodeSize_ * Vec2(horiNodeCount_, vertNodeCount_);

  if (const float flush = activeSize_.min.x + half.x; startPos_.x > flush) {
    if (more.left) DoChangeHori(End::Front);
    startPos_.x = more.left ? startPos_.x - nodeSize_.x : flush;
  }
  // The head's centre when the last column touches the right edge: for an edge at 100 and 6
  // columns of 40, 100 + 20 - 240 = -120.
  if (const float flush = activeSize_.max.x + half.x - span.x; startPos_.x < flush) {
    if (more.right) DoChangeHori(End::Back);
    startPos_.x = more.right ? startPos_.x + nodeSize_.x : flush;
  }
  if (const float flush = activeSize_.max.y - half.y; startPos_.y < flush) {
    if (more.above) DoChangeVert(End::Front);
    startPos_.y = more.above ? startPos_.y + nodeSize_.y : flush;
  }
  if (const float flush = activeSize_.min.y - half.y + span.y; startPos_.y > flush) {
    if (more.below) DoChangeVert(End::Back);
    startPos_.y = more.below ? startPos_.y - nodeSize_.y : flush;
  }
}

void CellGrid::DoScale(float scaleRate, float nodeStartWidth, float nodeStartHeight) {
  const GridNode* pivot = GetNodeByPos({});
  if (!pivot) return;
  // Must be counted with the old cell size. Stepping back as many cells of the new size then
  // leaves the pivot where it was, unless SetRealStartPos() has to close a gap.
  const Vec2 cellsFromHead = glm::round((pivot->pos - head()->pos) / nodeSize_);
  nodeSize_ = scaleRate * Vec2(nodeStartWidth, nodeStartHeight);
  startPos_ = pivot->pos - cellsFromHead * nodeSize_;
  SetRealStartPos();
  RebuildGrid(startPos_);
}
