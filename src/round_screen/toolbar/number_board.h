// A tool bar's board of all 75 numbers, on which the called ones light up.
#pragma once

#include <vector>

#include "platform/scene/node.h"

class NumberBoard {
 public:
  /// Fills "Numbers" with copies of the five templates in "NumberPrefabs", a column of each, so that its children are
  /// the numbers in order. "Frame" is drawn behind it and shows and hides with it.
  explicit NumberBoard(const Handle<Node>& self);

  /// Also sets the look of the board's button.
  void Show(bool isShow) const;
  void Light(int number) const;

 private:
  Handle<Node> showHidenButton_;
  Handle<Node> frame_;
  Handle<Node> numbers_;
  std::vector<Handle<Node>> cells_;
};
