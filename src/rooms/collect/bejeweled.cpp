#include "bingo/rooms/collect/bejeweled.h"

#include "bingo/rooms/rules/seeding.h"

namespace rooms {

RoomHooks Bejeweled() { return CollectingRoom<kBejeweledGems>(); }

}  // namespace rooms
