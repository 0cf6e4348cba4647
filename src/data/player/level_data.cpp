/*
 * Keeps one type-erased place for each key in run state; asking for an unknown key creates an
 * empty one.
 */
#include "data/player/level_data.h"

#include "core/run_state.h"

namespace PDM::detail {
namespace {

struct LevelDataCache {
  std::map<std::string, std::any> byKey;
};

}  // namespace

std::any& CachedLevelData(std::string_view key) { return RunState<LevelDataCache>().byKey[std::string(key)]; }

void ForgetLevelData() { RunState<LevelDataCache>().byKey.clear(); }

}  // namespace PDM::detail
