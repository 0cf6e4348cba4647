// Winning a room's card, and the commonest way to do so: by counting daubs up to a goal.
#pragma once

#include "bingo/engine/round/node_select_result.h"

namespace rooms {

/// Whether the room has put something on the cell.
inline bool IsSpecial(const BingoNode& node) { return node.NodeSpecilType != BingoNode::kPlain; }

/// Scores the room's bingo with this daub. A card scores it once, so this answers false when it already has.
bool Win(NodeSelectResult& daub);
/// Adds this daub to the card's counter if it `counts`, and wins the card once the counter has reached `goal`.
void WinOnCount(NodeSelectResult& daub, bool counts, int goal);
/// The same, counting the daubs of special cells.
void WinOnCollected(NodeSelectResult& daub, int goal);

}  // namespace rooms
