// Damage to the shipped files as a disk, a download or a hand at work would leave it, for the tests that start the
// game on it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helpers/string_helper.h"
#include "core/json/json_value.h"
#include "data/codec/byte_reader.h"
#include "data/codec/byte_writer.h"

/// Makes the damaged file of the shipped one; none stands for a missing file.
using Damager = std::function<std::optional<std::string>(std::string shipped)>;

inline std::optional<std::string> Cut(std::string bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

inline std::optional<std::string> Missing(const std::string&) { return std::nullopt; }

/// Renames a part, so that whatever looks for it finds nothing.
inline Damager Renamed(std::string name) {
  return [name](const std::string& file) {
    return StringHelper::Replace(file, "name=\"" + name + '"', "name=\"" + name + "Gone\"");
  };
}

/// Makes one sheet of a table file anew from its text.
inline Damager ChangeSheet(std::string_view sheetName, std::function<std::string(const std::string& text)> change) {
  return [sheetName, change](const std::string& file) {
    ByteReader reader(file);
    ByteWriter writer;
    const int count = reader.ReadByte();
    writer.Write(static_cast<std::uint8_t>(count));
    for (int i = 0; i < count; ++i) {
      const std::string name = reader.ReadString();
      const std::string bytes(reader.ReadBytes());
      writer.Write(name);
      writer.WriteBytes(name == sheetName ? change(bytes) : bytes);
    }
    return writer.ToBytes();
  };
}

/// Cuts one sheet's text in half, which leaves its JSON broken.
inline Damager CutSheet(std::string_view sheetName) {
  return ChangeSheet(sheetName, [](const std::string& text) { return *Cut(text); });
}

/// Leaves a row, counted from 1, out of a sheet, as a table cut together by hand may.
inline Damager WithoutRow(std::string_view sheetName, std::size_t row) {
  return ChangeSheet(sheetName, [row](const std::string& text) {
    JsonValue::Array rows = JsonValue::Parse(text).AsArray();
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row - 1));
    return JsonValue(rows).ToJson();
  });
}

/// Sets fields of a sheet's first row to numbers that no designer means.
inline Damager FirstRowSet(std::string_view sheetName, std::vector<std::pair<std::string, JsonValue>> values) {
  return ChangeSheet(sheetName, [values](const std::string& text) {
    JsonValue::Array rows = JsonValue::Parse(text).AsArray();
    for (const auto& [field, value] : values) rows.front().Set(field, value);
    return JsonValue(rows).ToJson();
  });
}
