/*
 * Parses a JSON table with its sheets in source order, checks them and packs them into one string
 * of bytes. BakeTable dumps a sheet's rows as compact JSON, has TableRules check that text and
 * then appends it behind its name and length. A rule that refers to another table gets its values
 * through SheetsBeside, which reads that table from the same folder when asked.
 */
#include "baker/tables.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "baker/support/bake_error.h"
#include "baker/support/io.h"
#include "baker/support/text.h"
#include "data/tables/table_check.h"

namespace baker {
namespace {

using Json = nlohmann::ordered_json;

Json Parse(const fs::path& source, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1, LineAt from 0.
    throw BakeError({source, LineAt(text, error.byte - 1)}, error.what());
  }
}

/// Its length, seven bits to a byte from the low end, then its bytes.
void AppendText(std::string& bytes, const std::string& text) {
  constexpr std::size_t kMoreFollows = 0x80;
  std::size_t length = text.size();
  // A length of 300 gives the bytes AC 02: its low seven bits, 2C, with the high bit set, then 300
  // >> 7 = 2.
  for (; length >= kMoreFollows; length >>= 7) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes += text;
}

void AppendInt32(std::string& bytes, std::size_t value) {
  // Low byte first: 258 becomes 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

/// Reads the sheets of the other tables in the folder of `source`, for the rules that name them.
TableRules::SheetLookup SheetsBeside(const fs::path& source) {
  return [folder = source.parent_path()](std::string_view table, std::string_view sheet, std::string_view field) {
    // Stays empty when the file or the sheet is missing, rather than failing here.
    std::optional<std::set<std::string>> values;
    const fs::path file = folder / (std::string(table) + ".json");
    if (!fs::exists(file)) return values;
    const Json other = Parse(file, ReadFile(file));
    if (other.is_object() && other.contains(sheet)) values = TableRules::ValuesOf(other[sheet].dump(), field);
    return values;
  };
}

}  // namespace

std::string BakeTable(const fs::path& source) {
  const Json table = Parse(source, ReadFile(source));
  if (!table.is_object() || table.size() > UINT8_MAX) {
    throw BakeError({source}, "a table is an object of at most 255 sheets");
  }
  std::string bytes(1, static_cast<char>(table.size()));
  for (const auto& [name, rows] : table.items()) {
    if (!rows.is_array() || !std::all_of(rows.begin(), rows.end(), std::mem_fn(&Json::is_object))) {
      throw BakeError({source}, "sheet \"" + name + "\" is not an array of row objects");
    }
    // The text that is checked is also the text that is stored, and its size is the length written
    // before it.
    const std::string sheet = rows.dump();
    if (const auto fault = TableRules::CheckSheet(name, sheet, SheetsBeside(source))) {
      throw BakeError({source}, fault->ToString());
    }
    AppendText(bytes, name);
    AppendInt32(bytes, sheet.size());
    bytes += sheet;
  }
  return bytes;
}

std::string ReadCheckedJson(const fs::path& source) {
  std::string text = ReadFile(source);
  // Parsed only for the error it may throw; the text is returned as written.
  Parse(source, text);
  return text;
}

}  // namespace baker
