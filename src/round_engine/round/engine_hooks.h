// The engine's calls to the layers that are built on it. The game's wiring fills them in.
#pragma once

#include <functional>
#include <string_view>

#include "core/callback.h"
#include "defs/quest_type.h"
#include "round_engine/round/room_hooks.h"

struct EngineHooks {
  static EngineHooks& I();

  /// The hooks of the room with this special name; all empty for an unknown name.
  std::function<RoomHooks(std::string_view specialName)> findRoom = [](std::string_view) { return RoomHooks{}; };
  /// Reports progress to the quests: the kind and the count.
  Callback<QuestType, int> updateByTaskType;
};
