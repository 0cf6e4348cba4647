/*
 * Brings the game up in two stages: the component tables and the hooks between layers first, then
 * the launch scene, which is built from them.
 */
#include "shell/game.h"

#include <stdexcept>

#include "framework/components.h"
#include "lobby/components.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/components.h"
#include "platform/layout/component_table.h"
#include "rooms/views/components.h"
#include "round_screen/components.h"
#include "shell/components.h"
#include "shell/wiring.h"
#include "ui/components.h"

void PrepareGame() {
  ComponentTable& table = ComponentTable::Current();
  AddPlatformComponents(table);
  AddFrameworkComponents(table);
  AddUiComponents(table);
  AddPlayComponents(table);
  AddRoomComponents(table);
  AddLobbyComponents(table);
  AddShellComponents(table);
  WireLayers();
}

void StartGame() {
  // Must come before the launch layout is loaded, since layouts find their components by name in
  // the table filled here.
  PrepareGame();
  const auto launch = Assets::Load<LayoutTemplate>("CommonAssets/Scene/launch");
  if (!launch) throw std::runtime_error("The game's assets are missing or damaged");
  launch->LoadAsScene();
}
