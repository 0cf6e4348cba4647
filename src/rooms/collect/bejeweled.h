// Bejeweled: five cells hide a gem each; daubing them all wins the card.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// A gem's cell has the room kind 1 to this. The card's counter holds the gems found.
inline constexpr int kBejeweledGems = 5;

RoomHooks Bejeweled();

}  // namespace rooms
