#include "bingo/rooms/collect/tin_man.h"

#include "bingo/rooms/rules/seeding.h"

namespace rooms {

RoomHooks TinMan() { return CollectingRoom<kTinManPieces>(); }

}  // namespace rooms
