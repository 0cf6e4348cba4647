// The record of one bingo on a card.
#pragma once

#include "round_engine/cards/bingo_node.h"

enum class BingoType {
  ShapeBingo,   ///< A completed pattern.
  ToolsBingo,   ///< A daubed BingoTool item.
  SpecilBingo,  ///< A themed room's goal, or the rocket in such a room.
  Other,
};

struct PanelBingoInfo {
  ::BingoType BingoType = ::BingoType::ShapeBingo;
  BingoNodes Nodes;  ///< The cells that made the bingo; none for a room's.
  int ShapeId = 0;   ///< The pattern of a ShapeBingo.

  /// Pattern bingos are told apart by their id, the others by their cells in any order.
  bool IsSame(const PanelBingoInfo& other) const;
};
