// The gift box that a round deals at each bet, and what one pays when it is opened. A box is dealt only where it can
// pay: with the design rows of gift boxes refused, or a box whose prizes the round cannot take, none is offered,
// dealt or shown as a prize.
#pragma once

#include <optional>
#include <vector>

#include "defs/item_type.h"
#include "defs/tools_item.h"

namespace GiftBoxes {

/// The box dealt at that bet per card; none when it could pay nothing.
std::optional<GiftBoxType> Offered(int perCardBet);
/// One prize drawn by weight from what the box may hold; nothing when it can pay nothing.
std::vector<ToolsItem> Open(GiftBoxType box);

}  // namespace GiftBoxes
