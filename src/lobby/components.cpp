#include "lobby/components.h"

#include "lobby/store/charge_list.h"
#include "lobby/store/power_shop.h"
#include "lobby/store/store_window.h"
#include "platform/layout/component_table.h"

void AddLobbyComponents(ComponentTable& table) {
  table.Add<BingoShopUICtrl>("BingoShopUICtrl");
  table.Add<GameChargeUICtrl>("GameChargeUICtrl");
  table.Add<ListChargeUICtrl>("ListChargeUICtrl");
}
