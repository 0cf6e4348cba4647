// IceMagic: every cell carries a gem. A daub shatters its gem and all of that colour joined to it, and scores for each;
// the gems above fall into the gaps and new ones drop in. Numbers and daubs stay where they are.
#pragma once

#include <array>
#include <vector>

#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A cell's room kind is the colour of its gem, from 1 to this.
inline constexpr int kIceColours = 5;
/// Per gem, by colour.
inline constexpr std::array<int, kIceColours> iceTypePoints{3, 5, 8, 10, 12};
inline constexpr int kIceScoreGoal = 500;

struct GemFall {
  BingoNode* cell;  ///< Where the gem lands.
  int rows;         ///< More than the cell's row for a new gem, which starts above the card.
  int colour;
};

struct Shatter {
  int colour = 0;
  /// The daubed cell first.
  BingoNodes group;
  /// Column by column, each from the bottom up.
  std::vector<GemFall> falls;
  /// The card's score after it.
  int score = 0;
};

Shatter ShatterOf(const NodeSelectResult& daub);

RoomHooks IceMagic();

}  // namespace rooms
