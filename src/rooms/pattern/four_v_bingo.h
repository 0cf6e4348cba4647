// FourVBingo: plain bingo with four more patterns, each a V from two corners to the centre.
#pragma once

#include "round_engine/round/room_hooks.h"

namespace rooms {

/// All four share it, so once a V has scored, a later one does not.
inline constexpr int kVShapeId = 14;

RoomHooks FourVBingo();

}  // namespace rooms
