// Daubs that set off further daubs. The engine plays them at once; the room's view shows each when it is ready to.
#pragma once

#include <vector>

#include "round_engine/round/node_select_result.h"

namespace rooms {

inline bool IsChained(const NodeSelectResult& daub) { return daub.SelectType == DaubKind::Nst_CommonSpecil; }
/// The daubs that this one set off, in order.
inline const std::vector<DaubResult>& ChainedDaubs(const NodeSelectResult& daub) { return daub.SelectResultChilds; }

/// Daubs `cell` for free because of `daub`, unless it is daubed already. The room's rule runs for it too.
void Chain(NodeSelectResult& daub, BingoNode& cell);

}  // namespace rooms
