// The game that KingKong and Unicorn share. A hero in the bottom row walks over daubed plain cells to free the four
// captives in the rows above, once their cells are daubed; freeing the girl among them wins the card.
// The room kinds. The other captives have those after the girl's.
#pragma once

#include <vector>

#include "round_engine/round/node_select_result.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

inline constexpr int kRescueHero = 1;
inline constexpr int kRescueGirl = 2;
inline constexpr int kRescueLastCaptive = 5;

struct Rescue {
  BingoNode* captive;
  /// Ends beside the captive. It is the hero's own cell alone when the hero stands there already.
  BingoNodes route;
};

/// Those freed because of this daub, in order, each from where the hero stopped for the one before.
std::vector<Rescue> RescuesOf(const NodeSelectResult& daub);

RoomHooks RescueRoom();

}  // namespace rooms
