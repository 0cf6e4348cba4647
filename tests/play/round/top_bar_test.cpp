/*
 * Checks the bar's counters on the running map. A hook stands in for the store and notes which tab
 * each tap asks for, and the counter's run is then read from the screen.
 */
#include <gmock/gmock.h>

#include "data/player/player_options.h"
#include "play/play_test.h"
#include "round_screen/play_hooks.h"
#include "round_screen/top_bar/bingo_top_bar.h"

namespace {

using BingoTopBar = PlayTest;

TEST_F(BingoTopBar, CountersOpenTheirStoreTabsAndRunWhenAsked) {
  StartAtMap().Step(2);
  std::vector<StoreTab> opened;
  PlayHooks::I().showStore = [&opened](StoreTab tab) { opened.push_back(tab); };
  for (const char* counter : {"TopBar/Coin", "TopBar/Diamond", "TopBar/Power"}) Game().Tap(counter);
  EXPECT_THAT(opened, testing::ElementsAre(StoreTab::Coins, StoreTab::Gems, StoreTab::Powers));
  EXPECT_EQ(PlayerGOD::r().Oprations["IAPDiamon"], 1);

  // The run ends at 250.2, and the bar shows whole numbers, hence "250".
  VQTopBarCtrl::LerpChangeItem(ItemType::Diamond, 100.9, 250.2);
  for (const ItemType kind : {ItemType::Diamond, ItemType::Xp, ItemType::Key}) VQTopBarCtrl::FlyObj(kind, 3, {}, 0.5f);
  Game().Step(3);
  EXPECT_EQ(Game().Text("TopBar/Diamond/Value"), "250");
}

}  // namespace
