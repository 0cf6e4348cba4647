/*
 * Decodes a run of key, type code and value into a map, and finds keys in it. ReadVertTable drives
 * the reader: TypeKeyToType turns the code into a name, and ReadBaseFieldData picks the read call
 * by that name.
 */
#include "data/tables/key_value_sheet.h"

#include <array>

namespace ExcelTools {

std::string_view TypeKeyToType(int index) {
  constexpr std::array kNames{"bool", "float", "double", "int", "long", "string", "decimal", "enum"};
  // Codes count from 1, so 4 gives kNames[3], "int", while 0 and 9 give "".
  return index >= 1 && index <= std::ssize(kNames) ? kNames[index - 1] : "";
}

SheetValue ReadBaseFieldData(ByteReader& reader, std::string_view type) {
  if (type == "bool") return reader.ReadByte() == 1;
  if (type == "float") return reader.ReadFloat();
  if (type == "double") return reader.ReadDouble();
  if (type == "int") return reader.ReadInt();
  if (type == "long") return reader.ReadLong();
  if (type == "string") return reader.ReadString();
  if (type == "decimal") return reader.ReadDecimal();
  return {};
}

std::vector<SheetValue> ReadBaseFieldData(ByteReader& reader, std::string_view type, int count) {
  std::vector<SheetValue> values;
  while (std::ssize(values) < count) values.push_back(ReadBaseFieldData(reader, type));
  return values;
}

std::optional<KeyValueSheet> ReadVertTable(std::string_view bytes, const ExceptionHandler& onException) {
  KeyValueSheet sheet;
  for (ByteReader reader(bytes); !reader.AtEnd();) {
    // Stays null until key and type code are read, so the handler can tell a cut-off header, which
    // gives up the sheet, from a cut-off value, which keeps its key.
    SheetValue* value = nullptr;
    try {
      const std::string key = reader.ReadString();
      const std::string_view type = TypeKeyToType(reader.ReadByte());
      if (sheet.contains(key)) return std::nullopt;
      value = &sheet[key];
      *value = ReadBaseFieldData(reader, type);
    } catch (const ByteFormatError& error) {
      if (!value) return std::nullopt;
      onException(error);
    }
  }
  return sheet;
}

}  // namespace ExcelTools

// The pointer leads into `sheet` itself, so it lasts no longer than that entry.
const SheetValue* ExcelReaderExtention::Find(const KeyValueSheet* sheet, std::string_view key) {
  if (!sheet || key.empty()) return nullptr;
  const auto found = sheet->find(key);
  return found == sheet->end() ? nullptr : &found->second;
}
