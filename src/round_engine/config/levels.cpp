/*
 * Answers questions about the level table by scanning its rows. An unknown level gives null and an
 * unknown puzzle stage gives 0, but finding the highest open level throws when there is no row to
 * fall back on.
 */
#include "round_engine/config/levels.h"

#include <stdexcept>

#include "data/tables/table_data_manager.h"

namespace VQPCD {

const GameLevelConfig* GetBigLevelConfig(int bigLevel) {
  return TableDataMannager::I().FindRow<GameLevelConfig>(GameLevelConfig::kSheet,
                                                         [=](const auto& row) { return row.Level == bigLevel; });
}

int GetCanUnlockBigLevel(int playerLevel) {
  const auto* levels = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>();
  if (!levels || levels->empty()) throw std::out_of_range("The level table is empty");
  int unlocked = levels->front().Level;
  // The scan does not stop at the first locked row, so the last match in table order wins. With
  // unlock levels 1, 5 and 10, a player at 7 gets the second row's level.
  for (const GameLevelConfig& level : *levels) {
    if (level.UnlockLevel <= playerLevel) unlocked = level.Level;
  }
  return unlocked;
}

int GetPuzzleCount(const GameLevelConfig& level, int puzzleLevel) {
  switch (puzzleLevel) {
    case 1:
      return level.Puzzle1Count;
    case 2:
      return level.Puzzle2Count;
    case 3:
      return level.Puzzle3Count;
    default:
      return 0;
  }
}

}  // namespace VQPCD
