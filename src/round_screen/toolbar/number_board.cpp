/*
 * Fills a grid with a cell for each number and lights a cell when its number is called. The cells
 * are made once, in number order, so that a number leads straight to its index. The frame, the
 * grid and the look of the button change together.
 */
#include "round_screen/toolbar/number_board.h"

#include "framework/nodes/appearance.h"
#include "framework/nodes/util.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/cards/bingo_numbers.h"
#include "ui/transitions/show_hide.h"

NumberBoard::NumberBoard(const Handle<Node>& self)
    : showHidenButton_(self->Require("ShowHidenButton")),
      frame_(self->Require("Frame")),
      numbers_(self->Require("Numbers")) {
  // Looked up only as a check, so that a layout without both looks fails here and not at the first
  // switch.
  for (const char* look : {"On", "Off"}) showHidenButton_->Require(look);
  const Handle<Node> templates = self->Require("NumberPrefabs");
  for (int column = 0; column < kBallColumns; ++column) {
    for (const char* look : {"On", "Off"}) templates->Child(column)->Require(look);
  }
  const Vec2 size = numbers_->Size();
  const Vec2 cellSize = size / Vec2(kBallColumns, kBallsPerColumn);
  // The centre of the first cell, measured from the middle of the board. A board of 500 by 1500
  // has cells of 100 by 100, and the first centre is at (-200, 700).
  const Vec2 topLeft = (size - cellSize) * Vec2(-0.5f, 0.5f);

  for (int i = 0; i < kLastBall; ++i) {
    // Numbers run down a column before the next begins: i = 17 gives column 1 and row 2, the cell
    // of number 18.
    const int column = i / kBallsPerColumn;
    const int row = i % kBallsPerColumn;
    const Handle<Node> cell =
        Util::CreateLocalObj(templates->Child(column), numbers_, topLeft + cellSize * Vec2(column, -row));
    const std::string number = std::to_string(i + kFirstBall);
    cell->SetName(number);
    cell->SetSize(cellSize);
    for (const Handle<Text>& text : cell->GetAllInTree<Text>()) text->SetText(number);
    TransformExtensions::TogleState(cell, false);
    cells_.push_back(cell);
  }
}

void NumberBoard::Show(bool isShow) const {
  ShowHideSwaperExtention::ShowHideSwap(frame_, isShow);
  ShowHideSwaperExtention::ShowHideSwap(numbers_, isShow);
  TransformExtensions::SwapState(showHidenButton_, isShow);
}

void NumberBoard::Light(int number) const {
  // Other numbers are ignored, which keeps the index inside `cells_`.
  if (number >= kFirstBall && number <= kLastBall) TransformExtensions::SwapState(cells_[number - kFirstBall], true);
}
