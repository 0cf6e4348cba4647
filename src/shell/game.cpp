#include "shell/game.h"

#include "bingo/play/components.h"
#include "framework/components.h"
#include "platform/components.h"
#include "platform/layout/component_table.h"

void PrepareGame() {
  ComponentTable& table = ComponentTable::Current();
  AddPlatformComponents(table);
  AddFrameworkComponents(table);
  AddPlayComponents(table);
}

void StartGame() { PrepareGame(); }
