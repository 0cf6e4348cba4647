// Unicorn: a unicorn crosses the vale to lift a spell from its friends. The game is that of rules/rescue_rule.h.
#pragma once

#include "rooms/rules/rescue_rule.h"

namespace rooms {

RoomHooks Unicorn();

}  // namespace rooms
