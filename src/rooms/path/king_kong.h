// KingKong: a gorilla crosses the jungle to free its captives. The game is that of rules/rescue_rule.h.
#pragma once

#include "rooms/rules/rescue_rule.h"

namespace rooms {

RoomHooks KingKong();

}  // namespace rooms
