// Items on their way onto the cards. Each icon flies in `container`, where `scale` makes it as large as on its card.
#pragma once

#include "core/callback.h"
#include "platform/scene/node.h"
#include "round_engine/cards/bingo_node.h"

namespace ItemFlights {

/// Drops the items that the cells were dealt at the start of a round onto them.
void ShowFreeItemCreateAni(const BingoNodes& cells, const Handle<Node>& container, Vec2 scale = Vec2(1));
/// Flies the cell's new item to it from a position in the world, and leaves it lying there.
void FlyItem(const BingoNode& cell, Vec2 from, const Handle<Node>& container, Vec2 scale);
/// Lays the cell's new item on it without a flight.
void PlaceItem(const BingoNode& cell, const Handle<Node>& container);
/// Flies a dauber to the cell, where it vanishes.
void FlyDauber(const BingoNode& cell, Vec2 from, const Handle<Node>& container, Vec2 scale, Callback<> onArrival);

}  // namespace ItemFlights
