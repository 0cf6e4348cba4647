// A level finds its room by name, and a name that matches nothing would go unnoticed until its cards failed to win.
#include <algorithm>

#include "bingo/rooms/room_table.h"
#include "data/tables/rows.h"
#include "support/account_test.h"

namespace {

using LevelTableTest = AccountTest;

TEST_F(LevelTableTest, EveryLevelNamesARoomOfItsOwnKind) {
  const auto* levels = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>();
  ASSERT_NE(levels, nullptr);
  const auto allRooms = rooms::AllRooms();
  for (const GameLevelConfig& level : *levels) {
    SCOPED_TRACE(level.Name);
    const auto room = std::ranges::find(allRooms, level.SpecialName, &rooms::RoomEntry::specialName);
    ASSERT_NE(room, allRooms.end());
    EXPECT_EQ(level.LevelType, room->levelType);
  }
}

}  // namespace
