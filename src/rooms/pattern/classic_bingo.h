// Plain bingo: a line, a diagonal or the four corners wins the card.
#pragma once

#include "round_engine/round/room_hooks.h"

namespace rooms {

RoomHooks ClassicBingo();

}  // namespace rooms
