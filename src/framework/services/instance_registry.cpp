/*
 * Keeps a list of handles per class, oldest first, so the newest copy is the last entry.
 */
#include "framework/services/instance_registry.h"

void SingleInstanceManager::Add(std::type_index type, const Handle<Tracked>& instance) {
  if (!instance) return;
  // Taking the instance out first moves a repeated one to the end without a duplicate, and drops
  // dead entries too.
  Remove(type, instance);
  cacheInstance_[type].push_back(instance);
}

void SingleInstanceManager::Remove(std::type_index type, const Handle<Tracked>& instance) {
  if (!instance) return;
  std::erase_if(cacheInstance_[type], [&](const Handle<Tracked>& entry) { return !entry || entry == instance; });
}

// Removal can leave an empty list behind, so a known class may still have no copy.
Tracked* SingleInstanceManager::Newest(std::type_index type) const {
  const auto copies = cacheInstance_.find(type);
  return copies == cacheInstance_.end() || copies->second.empty() ? nullptr : copies->second.back().Get();
}
