/*
 * Holds the parts of the codec that depend on no record type, so they need not be templates in the
 * header.
 */
#include "data/codec/json.h"

#include "core/helpers/string_helper.h"

namespace json_detail {

// An exact match anywhere wins over an earlier one that differs in case. The pointer leads into
// `members` and lives no longer than they do.
const JsonValue* FindMember(const JsonValue::Object& members, std::string_view name) {
  for (const auto& [key, value] : members) {
    if (key == name) return &value;
  }
  const std::string lowerName = StringHelper::ToLower(name);
  for (const auto& [key, value] : members) {
    if (StringHelper::ToLower(key) == lowerName) return &value;
  }
  return nullptr;
}

DateTime ToDateTime(const JsonValue& value) {
  const std::optional<DateTime> time = DateTime::Parse(value.AsString());
  if (!time) throw JsonError("JSON value " + value.ToJson() + " is not a date");
  return *time;
}

}  // namespace json_detail
