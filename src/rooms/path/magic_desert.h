// MagicDesert: a traveller starts on the free centre and wanders over daubed plain cells (WalkOf) among hidden hazards.
// Daubing the goal wins the card wherever the traveller is.
#pragma once

#include "rooms/rules/path_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// Hazards have the room kinds 1 to this.
inline constexpr int kDesertHazardKinds = 3;
inline constexpr int kDesertGoal = kDesertHazardKinds + 1;
/// For show: each hazard costs one and the goal restores them. There are too few hazards to use them up.
inline constexpr int kDesertHitPoints = 10;

RoomHooks MagicDesert();

}  // namespace rooms
