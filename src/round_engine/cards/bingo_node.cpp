/*
 * Answers questions about a cell's place and item. Its column and row are also the key to its
 * pattern place, so the card changes them only together with its own cell list.
 */
#include "round_engine/cards/bingo_node.h"

#include <cmath>

#include "round_engine/cards/bingo_panel.h"

void BingoNode::ChangePos(int column, int row) {
  horiIndex_ = column;
  vertIndex_ = row;
}

bool BingoNode::PosIsEqueal(const BingoNode& other) const {
  return horiIndex_ == other.horiIndex_ && vertIndex_ == other.vertIndex_;
}

float BingoNode::Distance(const BingoNode& other) const {
  // Straight-line distance in cells: 3 columns and 4 rows apart gives 5.
  return static_cast<float>(std::hypot(horiIndex_ - other.horiIndex_, vertIndex_ - other.vertIndex_));
}

// On a card with an even side CenterNode is null, so no cell is the centre.
bool BingoNode::IsCenter() const { return panel_.CenterNode() == this; }

BingoShapeNode& BingoNode::ToShapeNode() const { return *panel_.ShapeManager().At(horiIndex_, vertIndex_); }

bool BingoNode::HasItemType() const {
  // A cell is empty in two ways: with the default kind it starts with, or with an explicit None.
  return nodeType_.Type != ItemKind() && nodeType_.Type != ItemKind(ItemType::None);
}
