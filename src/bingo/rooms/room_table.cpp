/*
 * Lists rooms in a constant table and looks up their hooks by special name. An entry holds a
 * function, so FindRoom makes the hooks when asked; an unknown name gives default RoomHooks and no
 * error.
 */
#include "bingo/rooms/room_table.h"

#include <algorithm>
#include <array>

#include "bingo/engine/config/levels.h"
#include "bingo/rooms/classic_bingo.h"
#include "bingo/rooms/pyramid.h"

namespace rooms {
namespace {

constexpr auto kRooms = std::to_array<RoomEntry>({
    {"ClassicBingo", VQPCD::ClassicBingo, ClassicBingo},
    {"Pyramid", VQPCD::SpecialBingo, Pyramid},
});

}  // namespace

std::span<const RoomEntry> AllRooms() { return kRooms; }

RoomHooks FindRoom(std::string_view specialName) {
  const auto room = std::ranges::find(kRooms, specialName, &RoomEntry::specialName);
  return room != kRooms.end() ? room->hooks() : RoomHooks{};
}

}  // namespace rooms
