/*
 * Looks entries up as std::any and converts them afterwards, so a stored value and a default go
 * through the same conversion. Asking GetValue for the final type instead would throw on a value
 * stored as another type.
 */
#include "core/helpers/map_helper.h"

namespace CollectionsHelper {

bool GetBool(const LooseMap& data, std::string_view key, bool defalut) {
  return AnyToBool(GetValue<std::any>(data, key, defalut));
}

int GetInt(const LooseMap& data, std::string_view key, int defalut) {
  return AnyToInt(GetValue<std::any>(data, key, defalut));
}

std::int64_t GetLong(const LooseMap& data, std::string_view key, std::int64_t defalut) {
  return AnyToLong(GetValue<std::any>(data, key, defalut));
}

double GetDouble(const LooseMap& data, std::string_view key, double defalut) {
  return AnyToDouble(GetValue<std::any>(data, key, defalut));
}

float GetFloat(const LooseMap& data, std::string_view key, float defalut) {
  return static_cast<float>(GetDouble(data, key, defalut));
}

std::optional<std::string> GetString(const LooseMap& data, std::string_view key, std::string defalut) {
  const auto value = GetValue<std::any>(data, key, std::move(defalut));
  // Given a pointer, any_cast answers null for another type instead of throwing.
  const auto* text = std::any_cast<std::string>(&value);
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace CollectionsHelper
