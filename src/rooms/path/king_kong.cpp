/*
 * Plays the shared rescue game and adds no hooks of its own.
 */
#include "rooms/path/king_kong.h"

namespace rooms {

RoomHooks KingKong() { return RescueRoom(); }

}  // namespace rooms
