// Reading maps with defaults and updating their entries in place, for typed maps and for loose ones.
#pragma once

#include <vector>

#include "core/objects/any_value.h"

namespace CollectionsHelper {

template <class Map>
concept TypedMap = !std::same_as<typename Map::mapped_type, std::any>;

template <TypedMap Map>
typename Map::mapped_type GetValue(const Map& data, const typename Map::key_type& key,
                                   typename Map::mapped_type def = {}) {
  const auto found = data.find(key);
  return found == data.end() ? def : found->second;
}

/// With `isAddDefault`, a missing key is given `def`.
template <TypedMap Map>
typename Map::mapped_type GetValue(Map& data, const typename Map::key_type& key, typename Map::mapped_type def,
                                   bool isAddDefault) {
  if (isAddDefault) data.try_emplace(key, def);
  return GetValue(data, key, std::move(def));
}

/// A value of another type throws std::bad_any_cast.
template <class T>
Stored<T> GetValue(const LooseMap& data, std::string_view key, T def = {}) {
  const auto found = data.find(key);
  return found == data.end() ? Stored<T>(std::move(def)) : FromAny<Stored<T>>(found->second);
}

template <class T>
Stored<T> GetValue(LooseMap& data, std::string_view key, T def, bool isAddDefault) {
  if (isAddDefault) data.try_emplace(std::string(key), ToAny(def));
  return GetValue(data, key, std::move(def));
}

template <TypedMap Map>
Map& Set(Map& src, const typename Map::key_type& key, typename Map::mapped_type dv) {
  src.insert_or_assign(key, std::move(dv));
  return src;
}

/// An empty key stores nothing.
template <class T>
LooseMap& Set(LooseMap& src, std::string_view key, T dv) {
  if (!key.empty()) src.insert_or_assign(std::string(key), ToAny(std::move(dv)));
  return src;
}

/// Stores and answers `updater(current)`, where a missing key counts as holding `dv`.
template <TypedMap Map>
typename Map::mapped_type UpdateValue(Map& src, const typename Map::key_type& key, auto updater,
                                      typename Map::mapped_type dv = {}) {
  return src.insert_or_assign(key, updater(GetValue(src, key, std::move(dv)))).first->second;
}

template <class T>
Stored<T> UpdateValue(LooseMap& src, std::string_view key, auto updater, T dv = {}) {
  Stored<T> updated = updater(GetValue(src, key, std::move(dv)));
  src.insert_or_assign(std::string(key), updated);
  return updated;
}

/// As UpdateValue, but answers the map.
template <class Map>
Map& Update(Map& src, const typename Map::key_type& key, auto updater, auto... dv) {
  UpdateValue(src, key, updater, dv...);
  return src;
}

/// The values of those `keys` that are present, in the order of the keys.
template <TypedMap Map>
std::vector<typename Map::mapped_type> GetValues(const Map& data, const auto& keys) {
  std::vector<typename Map::mapped_type> values;
  for (const auto& key : keys) {
    if (data.contains(key)) values.push_back(data.at(key));
  }
  return values;
}

template <class T>
std::vector<T> GetValues(const LooseMap& data, const auto& keys) {
  std::vector<T> values;
  for (const auto& key : keys) {
    if (data.contains(key)) values.push_back(GetValue<T>(data, key));
  }
  return values;
}

/// Removes the key/value pairs that pass the test, and answers how many there were.
template <class Map>
int RemoveAll(Map& data, auto func) {
  return static_cast<int>(erase_if(data, func));
}

/// These convert what is stored (see AnyToInt), and answer the default for a missing key only.
bool GetBool(const LooseMap& data, std::string_view key, bool defalut = false);
int GetInt(const LooseMap& data, std::string_view key, int defalut = 0);
std::int64_t GetLong(const LooseMap& data, std::string_view key, std::int64_t defalut = 0);
double GetDouble(const LooseMap& data, std::string_view key, double defalut = 0);
float GetFloat(const LooseMap& data, std::string_view key, float defalut = 0);
/// Nothing when the stored value is not text.
std::optional<std::string> GetString(const LooseMap& data, std::string_view key, std::string defalut = "");

}  // namespace CollectionsHelper
