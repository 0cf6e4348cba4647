/*
 * Copies a hint onto a cell's background and, when that copy has a "Badge", has the cell make room
 * for it.
 */
#include "rooms/views/cell_hints.h"

#include "framework/nodes/util.h"

namespace rooms {

Handle<Node> ShowHint(BingoGridNode& cell, const Handle<Node>& hint) {
  const Handle<Node> shown = Util::CreateObj(hint, cell.background);
  if (const Handle<Node> badge = shown->Find("Badge")) cell.MakeRoomFor(badge);
  return shown;
}

}  // namespace rooms
