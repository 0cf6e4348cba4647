/*
 * Keeps a card's cells as a grid and also as one flat list, allNodes_, which runs row by row. The
 * constructor and ReBuildGrid fill the list from the grid, while SwapNodePos renews just the slots
 * of the two cells it is given. GirdItem_IC finds a cell's parts by name in its constructor and
 * hands them to a BingoGridNode.
 */
#include "bingo/play/cards/bingo_grid.h"

#include <algorithm>
#include <iterator>

GirdItem_IC::GirdItem_IC(Handle<Node> cellObject)
    : self(std::move(cellObject)),
      selectd(self->Find("Selectd")),
      text(self->Find("Text")),
      autoSelect(self->Find("AutoSelect")),
      background(self->Find("Background")),
      bingoEffect(self->Find("BingoEffct")) {}

void GirdItem_IC::InitGridNode(BingoGridNode& cell) const {
  cell.selected = selectd;
  cell.numberText = text;
  cell.autoSelected = autoSelect;
  cell.background = background;
  cell.bingoEffect = bingoEffect;
}

void BingoGridNode::ShowMark(const Handle<Node>& mark) const {
  if (numberText) numberText->SetActive(false);
  if (mark) mark->SetActive(true);
}

void BingoGridNode::HideAllParts() const {
  for (const Handle<Node>& part : NodeObj->Children()) part->SetActive(false);
}

BingoGrid::BingoGrid(const Handle<Node>& rect, int horiCount, int vertCount) : SuperGird(rect, horiCount, vertCount) {
  CreateNodesList();
}

void BingoGrid::CreateNodesList() {
  allNodes_.clear();
  for (int row = 0; row < vertCount(); ++row) std::ranges::copy(GetHoriNodes(row), std::back_inserter(allNodes_));
}

// The base class swaps first, so that both slots are read back from the grid's new state. With 5
// columns, the cell in row 2 and column 3 has slot 2 * 5 + 3 = 13.
void BingoGrid::SwapNodePos(GridNode& a, GridNode& b) {
  SuperGird::SwapNodePos(a, b);
  for (const GridNode* moved : {&a, &b}) {
    allNodes_.at(moved->vertPosIndex * horiCount() + moved->horiPosIndex) =
        GetNode(moved->horiPosIndex, moved->vertPosIndex);
  }
}

// The lists are indexed by column and then by row, and at() throws if they are smaller than the
// grid.
void BingoGrid::ReBuildGrid(const std::vector<BingoGridNodes>& nodes) {
  for (int column = 0; column < horiCount(); ++column) {
    for (int row = 0; row < vertCount(); ++row) SetNode(column, row, *nodes.at(column).at(row));
  }
  CreateNodesList();
}
