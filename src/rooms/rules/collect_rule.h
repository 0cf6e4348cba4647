// Winning a room's card, and the commonest way to do so: by counting daubs up to a goal.
#pragma once

#include "round_engine/round/node_select_result.h"

namespace rooms {

/// Whether the room has put something on the cell.
inline bool IsSpecial(const BingoNode& node) { return node.NodeSpecilType != BingoNode::kPlain; }
inline bool IsPlain(const BingoNode& node) { return !IsSpecial(node); }
bool AreAllDaubed(const BingoNodes& cells);
/// Whether a called number gives a card in play nothing to daub.
bool IsMissedBy(const BingoPanel& card, int number);

/// Scores the room's bingo with this daub. A card scores it once, so this answers false when it already has.
bool Win(NodeSelectResult& daub);

/// What one daub did to its card's counter. A power's daub reaches the view late, when the card may have counted on.
struct Progress {
  int gained = 0;
  int total = 0;
};

/// The card's counter as it is now. It stops at the goal.
inline int CountOf(const BingoPanel& card) { return card.PanelCollectData; }
Progress ProgressOf(const NodeSelectResult& daub);

/// Adds `gain` to the card's counter, and wins the card once that has reached `goal`.
void WinOnCount(NodeSelectResult& daub, int gain, int goal);
/// The same, counting the daubs of special cells.
void WinOnCollected(NodeSelectResult& daub, int goal);

}  // namespace rooms
