#include "shell/wiring.h"

#include "bingo/engine/round/engine_hooks.h"
#include "bingo/rooms/room_table.h"
#include "data/player/tutorial_data.h"

namespace {

void WireEngine(EngineHooks& hooks) { hooks.findRoom = rooms::FindRoom; }

}  // namespace

void WireLayers() {
  CFWCDatas::ServeTutorial();
  WireEngine(EngineHooks::I());
}
