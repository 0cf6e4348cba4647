/*
 * Gives the seeders their shared steps: choosing cells at random and writing numbers, room kinds
 * and call marks into them. The picking functions leave the card as it is and hand on lists of
 * cells, which the marking functions then change in place. Call marks go on a cell's shape node,
 * so a const cell can still be marked. PlaceNumber joins both halves by filling a picked cell and
 * marking it as one to call.
 */
#include "rooms/rules/seeding.h"

#include "core/helpers/random_helper.h"
#include "round_engine/cards/bingo_numbers.h"

namespace rooms {

// Random leaves out its upper end, hence the + 1: Between{1, 2} asks for Random(1, 3) and gets 1
// or 2.
int Between::Draw() const { return RandomHelper::Random(least, most + 1); }

// The pick is dereferenced, so `cells` must not be empty. PlaceNumber tests for that before it
// comes here.
BingoNode& PickOne(const BingoNodes& cells) { return *RandomHelper::RandomGet(cells); }

BingoNodes Pick(const BingoNodes& cells, int count) { return RandomHelper::RandomGet(cells, count); }

BingoNodes Pick(const BingoNodes& cells, Between count) { return Pick(cells, count.Draw()); }

// Works on its own copy of the list, so the caller's cells stay complete.
BingoNodes OffCentre(BingoNodes cells) {
  std::erase_if(cells, [](const BingoNode* cell) { return cell->IsCenter(); });
  return cells;
}

BingoNodes NeighboursOf(const BingoNode& cell) {
  const BingoPanel& card = cell.Panel();
  return card.ShapeNodesToBingoNodes(card.ShapeManager().Get4DirectionNodes(cell.ToShapeNode(), /*radius=*/1));
}

BingoNodes BlankCellsFor(const BingoPanel& card, int number) {
  BingoNodes cells = card.GetVertNodes(ColumnOfBall(number));
  std::erase_if(cells, [](const BingoNode* cell) { return cell->Number != BingoNode::kNoNumber; });
  return cells;
}

void SetKind(const BingoNodes& cells, int kind) {
  for (BingoNode* cell : cells) cell->NodeSpecilType = kind;
}

void MustCall(const BingoNodes& cells) {
  for (const BingoNode* cell : cells) cell->ToShapeNode().IsMustCallNode = true;
}

void NeverCall(const BingoNodes& cells) {
  for (const BingoNode* cell : cells) cell->ToShapeNode().IsAvoidCallNode = true;
}

// On a losing card only the missed cells are marked, and the rest are left open. `missing` has to
// start at 1 or more, since a draw of 0 would bar nothing.
void CallAllOrMiss(const BingoNodes& cells, bool hasBingo, Between missing) {
  if (hasBingo) {
    MustCall(cells);
  } else {
    NeverCall(Pick(cells, missing));
  }
}

BingoNode* PlaceNumber(int number, const BingoNodes& cells) {
  if (cells.empty()) return nullptr;
  BingoNode& cell = PickOne(cells);
  cell.Number = number;
  MustCall({&cell});
  return &cell;
}

// Call it after the last PlaceNumber, because a cell still blank at this moment gets barred.
void NeverCallBlankCells(const BingoPanel& card) {
  NeverCall(card.FindAllNodes({[](const BingoNode& cell) { return cell.Number == BingoNode::kNoNumber; }}));
}

}  // namespace rooms
