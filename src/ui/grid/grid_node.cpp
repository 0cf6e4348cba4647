/*
 * Derives a cell's four corner points from its current bounds.
 */
#include "ui/grid/grid_node.h"

void GridNode::UpdateBunods() {
  const Rect bounds = Bounds();
  leup = bounds.At({0, 1});
  reup = bounds.max;
  ledow = bounds.min;
  redow = bounds.At({1, 0});
}
