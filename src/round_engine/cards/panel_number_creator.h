// Numbers a seeded card against the round's call list. This is what decides a round before its first ball: the marks on
// the pattern grid say which cells will be called, and a share of the rest is called too, so that every card looks
// busy.
#pragma once

#include <vector>

#include "round_engine/cards/bingo_panel.h"

class PanelNumberCreater {
 public:
  /// One number for each cell. A cell that already has a number keeps it. With `isOnlySpecil`, no cell but the
  /// must-call ones is meant to be called.
  std::vector<CellNumber> CreatePanelNumbers(BingoPanel& panel, const std::vector<int>& willCallNumbers,
                                             bool isOnlySpecil) const;
};
