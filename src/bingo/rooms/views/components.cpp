#include "bingo/rooms/views/components.h"

void AddRoomComponents(ComponentTable& table) { rooms::AddPyramidView(table); }
