// Maps from a level's number to a value, each cached and saved as JSON under a key of the account store.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/codec/json.h"
#include "data/store/account_data_manager.h"
#include "data/store/pending_saves.h"
#include "data/store/stored_json.h"

template <class T>
using LevelMap = std::map<int, T>;

/// With an empty key, or a key that is cached with another T, these change nothing and answer null or the default.
namespace PDM {

namespace detail {
/// The cache's place for the key: empty, or a shared_ptr to its LevelMap.
std::any& CachedLevelData(std::string_view key);
void ForgetLevelData();
}  // namespace detail

/// Loads the map on first use.
template <class T>
std::shared_ptr<LevelMap<T>> GetCacheLevelData(std::string_view key) {
  if (key.empty()) return nullptr;
  std::any& cached = detail::CachedLevelData(key);
  if (!cached.has_value()) {
    cached = AccountDataManager::ReadStored<LevelMap<T>>(key);
  }
  const auto* map = std::any_cast<std::shared_ptr<LevelMap<T>>>(&cached);
  return map ? *map : nullptr;
}

/// Stores the map at the next tick, as it is then; a null map is stored as "".
template <class T>
void SaveCacheLevelData(std::string_view key, std::shared_ptr<LevelMap<T>> map) {
  if (key.empty()) return;
  PendingSaves::Request(key, [key = std::string(key), map = std::move(map)] {
    AccountDataManager::SetString(key, JsonHelper::ToJson(map));
  });
}

/// Replaces the key's map, unless `data` is empty.
template <class T>
bool SetCacheLevelData(std::string_view key, LevelMap<T> data) {
  if (key.empty() || data.empty()) return false;
  const auto map = std::make_shared<LevelMap<T>>(std::move(data));
  detail::CachedLevelData(key) = map;
  SaveCacheLevelData<T>(key, map);
  return true;
}

template <class T>
void SetLevelData(std::string_view key, int level, std::type_identity_t<T> value) {
  const auto map = GetCacheLevelData<T>(key);
  if (!map) return;
  map->insert_or_assign(level, std::move(value));
  SaveCacheLevelData<T>(key, map);
}

template <class T>
T GetLevelData(const LevelMap<T>& map, int level, std::type_identity_t<T> fallback) {
  const auto found = map.find(level);
  return found == map.end() ? fallback : found->second;
}

/// With `noIsSet`, a level that has no value is given `fallback`.
template <class T>
T GetLevelData(std::string_view key, int level, std::type_identity_t<T> fallback = {}, bool noIsSet = false) {
  const auto map = GetCacheLevelData<T>(key);
  if (!map) return fallback;
  if (noIsSet && !map->contains(level)) SetLevelData<T>(key, level, fallback);
  return GetLevelData<T>(*map, level, std::move(fallback));
}

/// Replaces the level's value, or else `fallback`, by what `action` makes of it, and answers that.
template <class T>
T UpdateLevelData(LevelMap<T>& map, int level, std::invocable<T> auto&& action, std::type_identity_t<T> fallback) {
  T updated = action(GetLevelData<T>(map, level, std::move(fallback)));
  map.insert_or_assign(level, updated);
  return updated;
}

template <class T>
T UpdateLevelData(std::string_view key, int level, std::invocable<T> auto&& action,
                  std::type_identity_t<T> fallback = {}) {
  const auto map = GetCacheLevelData<T>(key);
  if (!map) return fallback;
  SaveCacheLevelData<T>(key, map);
  return UpdateLevelData<T>(*map, level, action, std::move(fallback));
}

}  // namespace PDM
