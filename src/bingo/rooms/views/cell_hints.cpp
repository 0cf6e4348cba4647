/*
 * Makes a copy of a hint under the cell's background and returns it to the caller.
 */
#include "bingo/rooms/views/cell_hints.h"

#include "framework/nodes/util.h"

namespace rooms {

Handle<Node> ShowHint(const BingoGridNode& cell, const Handle<Node>& hint) {
  return Util::CreateObj(hint, cell.background);
}

}  // namespace rooms
