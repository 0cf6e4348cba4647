/*
 * Takes seeding and win check from the shared collecting room.
 */
#include "rooms/collect/bejeweled.h"

#include "rooms/rules/seeding.h"

namespace rooms {

RoomHooks Bejeweled() { return CollectingRoom<kBejeweledGems>(); }

}  // namespace rooms
