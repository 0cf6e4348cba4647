#include "bingo/rooms/collect/pyramid.h"

#include "bingo/rooms/rules/seeding.h"

namespace rooms {

RoomHooks Pyramid() { return CollectingRoom<kPyramidBlocks>(); }

}  // namespace rooms
