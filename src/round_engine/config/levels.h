// The three kinds of level, and look-ups in the level table.
#pragma once

#include <string_view>

#include "data/tables/rows.h"

namespace VQPCD {

/// The table that holds the quest, box, farm and rule sheets.
inline constexpr char BingoConfigs[] = "BingoConfigs";

// The values of a level's LevelType.
inline constexpr std::string_view ClassicBingo = "ClassicBingo";
/// A room that keeps the patterns and adds to them.
inline constexpr std::string_view ClassicSpecial = "ClassicSpecial";
/// A themed room with a goal of its own.
inline constexpr std::string_view SpecialBingo = "SpecialBingo";

inline bool IsClassic(const GameLevelConfig& level) { return level.LevelType == ClassicBingo; }
inline bool IsClassicSpecial(const GameLevelConfig& level) { return level.LevelType == ClassicSpecial; }
inline bool IsSpecial(const GameLevelConfig& level) { return level.LevelType == SpecialBingo; }

/// Null when the table has no such level.
const GameLevelConfig* GetBigLevelConfig(int bigLevel);
/// The last level of the table that a player of this level may enter, and at least the first.
int GetCanUnlockBigLevel(int playerLevel);
/// The pieces of the level's puzzle at stage 1, 2 or 3; 0 at any other.
int GetPuzzleCount(const GameLevelConfig& level, int puzzleLevel);

}  // namespace VQPCD
