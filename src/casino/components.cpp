/*
 * Registers the casino's component types in the caller's table, each under a string key. The key
 * is separate from the C++ type, so renaming a class doesn't change it, and layouts that use it
 * depend on its exact spelling.
 */
#include "casino/components.h"

#include "casino/slots/game/reel_spinner.h"
#include "casino/table/chips.h"
#include "casino/table/playing_cards.h"
#include "casino/table/pool.h"
#include "casino/table/wheel.h"
#include "platform/layout/component_table.h"

void AddCasinoComponents(ComponentTable& table) {
  using namespace casino;
  table.Add<ChipColumnCtrl>("ChipColumnCtrl");
  table.Add<ChipsHeapCtrl>("ChipsHeapCtrl");
  table.Add<PokerCtrl>("PokerCtrl");
  table.Add<PoolBall>("PoolBall");
  table.Add<PoolTablePiece>("PoolTablePiece");
  table.Add<SlotReelSpinner>("SlotReelSpinner");
  table.Add<SlotsDropSpinner>("SlotsDropSpinner");
  table.Add<TexasPukerCtrl>("TexasPukerCtrl");
  table.Add<WheelCtrl>("WheelCtrl");
}
