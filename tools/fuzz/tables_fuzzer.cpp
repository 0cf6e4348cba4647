// A design table's file. An input is also tried as one sheet by itself, of either kind.
#include "data/codec/byte_writer.h"
#include "data/tables/rows.h"
#include "data/tables/table_check.h"
#include "data/tables/table_data_manager.h"
#include "fuzz/harness.h"
#include "platform/assets/baked_format.h"

namespace {

template <class... Rows>
void ReadSheets(std::string_view bytes) {
  (MayRefuse<JsonError>([] { TableDataMannager::I().GetTableRowDatas<Rows>("Table"); }), ...);
  (TableRules::CheckSheet(Rows::kSheet, bytes), ...);

  JsonValue sheet;
  MayRefuse<JsonError>([&] { sheet = JsonValue::Parse(bytes); });
  (MayRefuse<JsonError>([&] { JsonHelper::FromJsonValue<std::vector<Rows>>(sheet); }), ...);
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const std::string& table : ShippedFiles(BakedFormat::kTableExtension)) {
    seeds.push_back(table);
    ByteReader reader(table);
    for (int sheets = reader.ReadByte(); sheets > 0; --sheets) {
      reader.ReadString();
      const JsonValue rows = JsonValue::Parse(reader.ReadBytes());
      seeds.push_back(JsonValue(JsonValue::Array{rows.AsArray().front()}).ToJson());
    }
  }

  constexpr std::uint8_t kIntType = 4;
  ByteWriter values;
  values.Write(std::string("key"));
  values.Write(kIntType);
  values.Write(1);
  seeds.push_back(values.ToBytes());
  return seeds;
}

void Fuzz(std::string_view bytes) {
  ExcelTools::ReadVertTable(bytes, {});

  TableDataMannager::I().InitConfig([bytes](const std::string&) { return std::string(bytes); });
  // A table whose rows break their rules is refused whole, like a cut one.
  MayRefuse<JsonError>(
      [] { MayRefuse<ByteFormatError>([] { TableDataMannager::I().GetVertTableData("Table", "Values"); }); });
  // From here on, the sheets of a table that was whole and kept its rules are read.
  TableDataMannager::I().InitConfig([](const std::string&) { return std::string(); });
  ReadSheets<GameLevelConfig, PlayerLevelConfig, GameVipConfig, GameTaskConfig, BoxConfig, IdleFarmLand, GameRuleConfig,
             SmallLevelConfig, MultiLanguageMap>(bytes);
}
