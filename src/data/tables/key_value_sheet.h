// The kind of design sheet that holds typed values by key: key, type code and value, over and over to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/helpers/fun_helper.h"
#include "data/codec/byte_reader.h"
#include "data/codec/json.h"

using SheetValue = std::variant<std::monostate, bool, float, double, int, std::int64_t, std::string, PackedDecimal>;
using KeyValueSheet = std::map<std::string, SheetValue, std::less<>>;

namespace ExcelTools {

/// "bool", "float", "double", "int", "long", "string", "decimal" and "enum" for 1 to 8, otherwise "".
std::string_view TypeKeyToType(int index);

/// One value by its type's name. "enum" and unknown names read nothing and give the empty value.
SheetValue ReadBaseFieldData(ByteReader& reader, std::string_view type);
/// `count` such values in a row.
std::vector<SheetValue> ReadBaseFieldData(ByteReader& reader, std::string_view type, int count);

/// Nothing when a key or a type code is cut off, or a key repeats. A value that is cut off goes to `onException` and
/// is left empty.
std::optional<KeyValueSheet> ReadVertTable(std::string_view bytes, const ExceptionHandler& onException);

}  // namespace ExcelTools

/// `sheet` may be null.
namespace ExcelReaderExtention {

const SheetValue* Find(const KeyValueSheet* sheet, std::string_view key);

/// `fallback` for a missing key, but T's empty value for an empty one. Throws when the value is no T.
template <class T>
T GetSample(const KeyValueSheet* sheet, std::string_view key, T fallback = {}) {
  const SheetValue* value = Find(sheet, key);
  if (!value) return fallback;
  return std::holds_alternative<std::monostate>(*value) ? T{} : std::get<T>(*value);
}

/// The key's text, decoded from JSON; `fallback` when the key holds no text.
template <class T>
T GetMultiple(const KeyValueSheet* sheet, std::string_view key, T fallback = {}) {
  const auto* json = std::get_if<std::string>(Find(sheet, key));
  if (!json || json->empty()) return fallback;
  return JsonHelper::DecodeJosn<T>(*json).value_or(T{});
}

}  // namespace ExcelReaderExtention
