// The level table names rooms by text, and a misspelt name would fail silently: the level would just have no rule.
#include <gmock/gmock.h>

#include "data/tables/rows.h"
#include "rooms/room_table.h"
#include "support/account_test.h"

namespace {

using LevelTableTest = AccountTest;

TEST_F(LevelTableTest, EveryLevelNamesARoomOfItsTypeAndEveryRoomHasALevel) {
  const auto& levels = *TableDataMannager::I().GetTableRowDatas<GameLevelConfig>(GameLevelConfig::kSheet);
  const auto allRooms = rooms::AllRooms();
  for (const GameLevelConfig& level : levels) {
    SCOPED_TRACE(level.Name);
    const auto room = std::ranges::find(allRooms, level.SpecialName, &rooms::RoomEntry::specialName);
    ASSERT_NE(room, allRooms.end());
    EXPECT_EQ(level.LevelType, room->levelType);
    EXPECT_EQ(level.PanelPath, level.SpecialName);
    EXPECT_THAT(level.Puzzle1Count, testing::AnyOf(6, 9, 12));
  }
  for (const rooms::RoomEntry& room : allRooms) {
    EXPECT_GE(std::ranges::count(levels, room.specialName, &GameLevelConfig::SpecialName), 1) << room.specialName;
  }
}

}  // namespace
