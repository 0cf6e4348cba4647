/*
 * Builds the room from the shared collecting rule, set to five pieces.
 */
#include "rooms/collect/tin_man.h"

#include "rooms/rules/seeding.h"

namespace rooms {

RoomHooks TinMan() { return CollectingRoom<kTinManPieces>(); }

}  // namespace rooms
