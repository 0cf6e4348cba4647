/*
 * Plays the shared rescue game and adds no hooks of its own.
 */
#include "rooms/path/unicorn.h"

namespace rooms {

RoomHooks Unicorn() { return RescueRoom(); }

}  // namespace rooms
