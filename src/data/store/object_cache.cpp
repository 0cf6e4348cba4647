/*
 * Holds objects by key in a vector that is searched from the front, and drops expired ones by
 * looking at one entry per update, in turn.
 */
#include "data/store/object_cache.h"

#include <algorithm>

void CacheDataManager::Cache(std::string_view key, std::any obj, double outTime, bool isResetTime) {
  if (key.empty()) return;
  if (CacheObject* entry = FindEntry(key)) {
    entry->obj = std::move(obj);
    if (isResetTime) entry->addTime = DateTime::Now();
  } else {
    cacheObjects_.push_back({std::string(key), std::move(obj), outTime, DateTime::Now()});
  }
}

void CacheDataManager::Opration(std::string_view key, const std::function<std::any(const std::any&)>& opration) {
  CacheObject* entry = FindEntry(key);
  if (entry && opration) entry->obj = opration(entry->obj);
}

void CacheDataManager::RemoveBykey(std::string_view key) {
  std::erase_if(cacheObjects_, [key](const CacheObject& entry) { return entry.key == key; });
}

void CacheDataManager::OnUpdate() {
  if (cacheObjects_.empty()) return;
  // The index grows past the end, and entries may have been removed since: with 3 entries, 3 wraps
  // to 0. The check above keeps the divisor from being zero.
  nowCheckIndex_ %= cacheObjects_.size();
  const auto entry = cacheObjects_.begin() + static_cast<std::ptrdiff_t>(nowCheckIndex_++);
  if (entry->outTime > 0 && (DateTime::Now() - entry->addTime).TotalSeconds() >= entry->outTime) {
    cacheObjects_.erase(entry);
  }
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
CacheDataManager::CacheObject* CacheDataManager::FindEntry(std::string_view key) {
  const auto found = std::ranges::find(cacheObjects_, key, &CacheObject::key);
  return found == cacheObjects_.end() ? nullptr : &*found;
}
