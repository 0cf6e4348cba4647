/*
 * Keeps a map of keys to strings in run state, filled from one account data entry when it is
 * constructed, and writes the whole map back to that entry as JSON.
 */
#include "data/store/thing_checker.h"

#include <map>

#include "core/run_state.h"
#include "data/codec/json.h"
#include "data/store/account_data_manager.h"

namespace ThingChecker {
namespace {

constexpr std::string_view kSaveKey = "ThingChecker";

struct DoneThings {
  DoneThings() { JsonHelper::PopulateObject(AccountDataManager::GetString(kSaveKey), byKey); }

  std::map<std::string, std::string> byKey;
};

auto& Things() { return RunState<DoneThings>().byKey; }

}  // namespace

bool ThingIsDo(const std::string& key) { return Things().contains(key); }

void AddDoting(const std::string& key, std::string data, bool isSave) {
  Things()[key] = std::move(data);
  // Without this the entry stays in memory only, until some later Save writes the whole map.
  if (isSave) Save();
}

void Save() { AccountDataManager::SetString(kSaveKey, JsonHelper::ToJson(Things())); }

}  // namespace ThingChecker
