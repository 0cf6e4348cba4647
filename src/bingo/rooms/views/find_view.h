// The base of the views in which a daub turns up a find, which stays on its cell and also flies to the goal.
#pragma once

#include "bingo/rooms/views/room_view.h"

namespace rooms {

/// A find's template is a picture, its first child, on a tile, which is its own image (the piece "room-find").
class FindView : public RoomView {
 protected:
  /// Leaves a copy of `find` on the cell, and answers a second one, without the tile, to be flown away. The one
  /// that stays is under `keeper`, or else part of the cell.
  Handle<Node> TurnUp(const BingoGridNode& cell, const Handle<Node>& find, const Handle<Node>& keeper = {}) const;
};

}  // namespace rooms
