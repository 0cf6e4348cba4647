// Loads the per-level records that a round cannot start without.
#pragma once

#include <memory>
#include <string_view>

#include "data/player/level_data.h"
#include "platform/scene/log.h"

/// The cached map under `key`. A stored text that does not decode would bar the player from every round for good, so it
/// is logged and the map starts afresh.
template <class T>
std::shared_ptr<LevelMap<T>> LoadLevelRecords(std::string_view key) {
  try {
    return PDM::GetCacheLevelData<T>(key);
  } catch (const JsonError&) {
    Log::Caught(key);
    AccountDataManager::DeleteKey(key);
    return PDM::GetCacheLevelData<T>(key);
  }
}
