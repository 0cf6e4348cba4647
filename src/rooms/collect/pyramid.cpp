/*
 * Takes seeding and win check from the shared collecting room.
 */
#include "rooms/collect/pyramid.h"

#include "rooms/rules/seeding.h"

namespace rooms {

RoomHooks Pyramid() { return CollectingRoom<kPyramidBlocks>(); }

}  // namespace rooms
