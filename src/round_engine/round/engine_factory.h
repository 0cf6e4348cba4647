// Makes the engine that the chosen level (ClassicBingoEngine::LevelConfig) calls for. Making one draws a new call list,
// and the engine becomes BingoEngine::LastEngine.
#pragma once

#include <memory>

#include "round_engine/round/classic_bingo_engine.h"

/// For a real round. Null when the level's type is none of the three.
std::shared_ptr<ClassicBingoEngine> CreateRoundEngine();
/// For the rules demo. Null for a classic level, which has no demo.
std::shared_ptr<ClassicBingoEngine> CreateRuleEngine();
