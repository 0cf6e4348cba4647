/*
 * Makes two copies of a find at the cell: one that stays, and one for the caller to fly away.
 */
#include "bingo/rooms/views/find_view.h"

namespace rooms {

Handle<Node> FindView::TurnUp(const BingoGridNode& cell, const Handle<Node>& find, const Handle<Node>& keeper) const {
  CopyOnto(cell, find, keeper ? keeper : cell.NodeObj);
  const Handle<Node> flyer = CopyOnto(cell, find);
  // Turns off just the tile, which is the node's own image; the picture is a child and still
  // shows.
  flyer->Require<Image>()->SetEnabled(false);
  return flyer;
}

}  // namespace rooms
