/*
 * Caches decoded database rows by key and writes them to the account store as bytes. Changed rows
 * reach the store through SaveAll.
 */
#include "data/store/row_store.h"

#include <map>

#include <fmt/format.h>

#include "core/run_state.h"

namespace GameDataBaseManger {
namespace {

struct RowCache {
  std::map<std::string, detail::CachedRows> byKey;
};

auto& AllCached() { return RunState<RowCache>().byKey; }

}  // namespace

detail::CachedRows* detail::FindCached(const std::string& key) {
  const auto found = AllCached().find(key);
  return found == AllCached().end() ? nullptr : &found->second;
}

detail::CachedRows& detail::AddCached(const std::string& key, CachedRows rows) {
  // Rows already cached under the key are replaced.
  return AllCached()[key] = std::move(rows);
}

std::string DBKey(std::string_view databaeName, int index) {
  // Name "Rank" with index 2 gives "GameDataBase_Rank_2".
  return fmt::format("GameDataBase_{0}_{1}", databaeName, index);
}

void CleranDB(std::string_view databaeName, int typeIndex) {
  const std::string key = DBKey(databaeName, typeIndex);
  // Dropped from the cache too, or the next SaveAll would write the deleted rows back.
  AllCached().erase(key);
  AccountDataManager::DeleteKey(key);
}

void SaveAll(bool isClearn) {
  // Each entry carries the encoder for its own row type, so this loop needs to know none of them.
  for (const auto& [key, cached] : AllCached()) AccountDataManager::SetBytes(key, cached.encode(cached.rows));
  if (isClearn) AllCached().clear();
}

}  // namespace GameDataBaseManger

// The time travels as ticks in decimal text, matching WriteLine; std::stoll throws when the text
// holds no number.
void RecordBase::ReadLine(ByteReader& buffer) { time = DateTime(std::stoll(buffer.ReadString())); }

void RecordBase::WriteLine(ByteWriter& buffer) const { buffer.Write(std::to_string(time.Ticks())); }
