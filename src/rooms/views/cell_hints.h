// Shows the player which cells matter before they are daubed. The layouts' piece for it is "cell-hint".
#pragma once

#include "round_screen/cards/bingo_grid.h"

namespace rooms {

/// Lays a copy of `hint` on the cell's background, so that it is behind the number and is hidden with the background.
/// The number makes room for the hint's "Badge", if it has one.
Handle<Node> ShowHint(BingoGridNode& cell, const Handle<Node>& hint);

}  // namespace rooms
