// Every room of the game, by the SpecialName that the level table gives it.
#pragma once

#include <span>
#include <string_view>

#include "round_engine/round/room_hooks.h"

namespace rooms {

struct RoomEntry {
  std::string_view specialName;
  /// The LevelType that the room's levels must have.
  std::string_view levelType;
  RoomHooks (*hooks)();
};

std::span<const RoomEntry> AllRooms();
/// The engine's look-up (EngineHooks::findRoom). An unknown name gives no hooks.
RoomHooks FindRoom(std::string_view specialName);

}  // namespace rooms
