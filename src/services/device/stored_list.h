// A list of records that is kept in the stored settings as JSON.
#pragma once

#include <string_view>
#include <vector>

#include "data/codec/json.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/log.h"

namespace StoredList {

/// Nothing when no list has been stored, or when its text is damaged, which is logged.
template <class Record>
std::optional<std::vector<Record>> Load(std::string_view key) {
  std::optional<std::vector<Record>> list;
  Log::Protect(key, [&] { list = JsonHelper::DecodeJosn<std::vector<Record>>(StoredSettings::GetText(key)); });
  return list;
}

template <class Record>
void Save(std::string_view key, const std::vector<Record>& list) {
  StoredSettings::SetText(key, JsonHelper::ToJson(list));
}

}  // namespace StoredList
