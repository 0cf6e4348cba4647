#include "baker/tables.h"

#include <algorithm>
#include <cstdint>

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
    throw BakeError({source, LineAt(text, error.byte - 1)}, error.what());
  }
}

/// Its length, seven bits to a byte from the low end, then its bytes.
void AppendText(std::string& bytes, const std::string& text) {
  constexpr std::size_t kMoreFollows = 0x80;
  std::size_t length = text.size();
  for (; length >= kMoreFollows; length >>= 7) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes += text;
}

void AppendInt32(std::string& bytes, std::size_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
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
    const std::string sheet = rows.dump();
    if (const auto fault = TableRules::CheckSheet(name, sheet)) throw BakeError({source}, fault->ToString());
    AppendText(bytes, name);
    AppendInt32(bytes, sheet.size());
    bytes += sheet;
  }
  return bytes;
}

std::string ReadCheckedJson(const fs::path& source) {
  std::string text = ReadFile(source);
  Parse(source, text);
  return text;
}

}  // namespace baker
