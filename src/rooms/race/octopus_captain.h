// OctopusCaptain: five hidden treasures carry a boat to its harbour and win the card. A few hazards only seem to hold
// it back.
// The room kinds.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kOctopusTreasure = 1;
inline constexpr int kOctopusHazard = 2;

/// The card's counter holds the treasures found.
inline constexpr int kOctopusTreasures = 5;

RoomHooks OctopusCaptain();

}  // namespace rooms
