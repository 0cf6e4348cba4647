#include <gmock/gmock.h>

#include "data/codec/byte_writer.h"
#include "data/tables/rows.h"
#include "data/tables/table_data_manager.h"

namespace {

using namespace std::string_literals;
using ExcelReaderExtention::GetMultiple;
using ExcelReaderExtention::GetSample;

std::string TableFile(const std::vector<std::pair<std::string, std::string>>& sheets) {
  ByteWriter writer;
  writer.Write(static_cast<std::uint8_t>(sheets.size()));
  for (const auto& [name, bytes] : sheets) {
    writer.Write(name);
    writer.WriteBytes(bytes);
  }
  return writer.ToBytes();
}

const std::string kValues = "\4flag\1\2"s + "\4kind\10" + "\5count\4\7\0\0\0"s + "\4bets\6\5[1,2]";
const std::string kBoxes = R"([{"Level":1,"Rewards":[{"Type":"Key","Count":1,"Probability":1}]},
                                 {"Level":2,"Rewards":[{"Type":"Coin","Count":5,"Probability":1}]}])";
const std::string kFile =
    TableFile({{"BoxConfig", kBoxes}, {"Values", kValues}, {"Repeated", "\1a\1\1\1a\1\1"}, {"Cut", "\1a\4\7"}});

struct Tables : TableDataMannager {
  explicit Tables(std::string file) {
    InitConfig([this, file](const std::string& name) {
      ++loads;
      return name == "T" ? file : "";
    });
  }

  int loads = 0;
};

TEST(TableReader, OneLoadServesEverySheetAndWhatIsMissingIsTriedAgain) {
  Tables tables(kFile);
  const auto* boxes = tables.GetTableRowDatas<BoxConfig>("T");
  EXPECT_EQ(boxes->at(1).Rewards.at(0).Type, "Coin");
  EXPECT_EQ(tables.GetTableRowDatas<BoxConfig>("T"), boxes);
  EXPECT_EQ(tables.GetTableRowDatas<BoxConfig>("T", [](const BoxConfig& box) { return box.Level == 2; })->size(), 1u);
  EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>("T", nullptr));
  EXPECT_EQ(tables.loads, 1);

  EXPECT_FALSE(tables.GetTableRowDatas<GameRuleConfig>("T"));
  EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>());
  EXPECT_EQ(tables.loads, 3);
}

TEST(TableReader, ReadsTypedValuesByKey) {
  Tables tables(kFile);
  const KeyValueSheet* values = tables.GetVertTableData("T", "Values");
  EXPECT_FALSE(GetSample(values, "flag", true));
  EXPECT_EQ(GetSample(values, "kind", 9), 0);
  EXPECT_EQ(GetSample(values, "count", 9), 7);
  EXPECT_EQ(GetSample(values, "absent", 9), 9);
  EXPECT_ANY_THROW(GetSample(values, "count", 9.f));
  EXPECT_THAT(GetMultiple<std::vector<int>>(values, "bets"), testing::ElementsAre(1, 2));
  EXPECT_EQ(GetMultiple(values, "count", 9), 9);

  int errors = 0;
  tables.OnException = [&](const std::exception&) { ++errors; };
  EXPECT_FALSE(tables.GetVertTableData("T", "Repeated"));
  EXPECT_EQ(GetSample(tables.GetVertTableData("T", "Cut"), "a", 9), 0);
  EXPECT_EQ(errors, 1);
}

// As a downloaded table may: the error names the table, sheet, row and field, and nothing of the table is kept.
TEST(TableReader, RefusesAWholeTableWhoseRowsBreakTheirRules) {
  std::string broken = kBoxes;
  broken.replace(broken.find("\"Count\":5"), 9, "\"Count\":-5");
  Tables tables(TableFile({{"Values", kValues}, {"BoxConfig", broken}}));
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(
        [&] { tables.GetVertTableData("T", "Values"); },
        testing::ThrowsMessage<JsonError>("T: sheet BoxConfig, row 2, field Rewards 1 Count: is -5, and must be "
                                          "at least 1"));
  }
  EXPECT_EQ(tables.loads, 2);
}

TEST(TableReader, ChecksWhatATableNamesInAnother) {
  const std::string rules =
      TableFile({{"GameRuleConfig", R"([{"Id":1,"GameType":"Pyramid","Title":"T","Descript":"D"}])"}});
  const auto levels = [](const std::string& room) {
    return TableFile({{"GameLevelConfig", R"([{"Level":1,"GMPP":"Main","PanelPath":"Classic","LevelType":"ClassicBingo",
        "SpecialName":")" + room + R"(","Name":"N","Puzzle1Count":6,"Puzzle2Count":6,"Puzzle3Count":6,
        "UnlockLevel":1,"XpToolValue":10}])"}});
  };
  for (const auto& [room, fault] :
       {std::pair("Pyramid", ""), {"Sphinx", "field SpecialName: is \"Sphinx\", which no "}}) {
    TableDataMannager tables;
    tables.InitConfig([&](const std::string& name) { return name == "BingoConfigs" ? rules : levels(room); });
    if (*fault == '\0') {
      EXPECT_EQ(tables.GetTableRowDatas<GameLevelConfig>()->front().SpecialName, room);
    } else {
      EXPECT_THAT([&] { tables.GetTableRowDatas<GameLevelConfig>(); },
                  testing::ThrowsMessage<JsonError>(testing::HasSubstr(fault)));
    }
  }

  // The table that the levels name is the one that holds them: a downloaded table may say anything.
  TableDataMannager tables;
  tables.InitConfig([&](const std::string&) { return levels("Sphinx"); });
  EXPECT_TRUE(tables.GetTableRowDatas<GameLevelConfig>("BingoConfigs"));

  // A damaged table of rules is its own fault, not the levels'.
  TableDataMannager damaged;
  damaged.InitConfig(
      [&](const std::string& name) { return name == "BingoConfigs" ? rules.substr(0, 9) : levels("Sphinx"); });
  EXPECT_TRUE(damaged.GetTableRowDatas<GameLevelConfig>());
  EXPECT_THROW(damaged.GetTableRowDatas<GameRuleConfig>("BingoConfigs"), ByteFormatError);
}

TEST(TableReader, DamageGivesNothingOrAFormatError) {
  for (std::size_t index = 0; index < kFile.size(); ++index) {
    std::string flipped = kFile;
    flipped[index] ^= '\x7f';
    std::string filled = kFile;
    filled[index] = '\xff';
    for (const std::string& damaged : {kFile.substr(0, index), flipped, filled}) {
      Tables tables(damaged);
      try {
        tables.GetVertTableData("T", "Values");
        tables.GetTableRowDatas<BoxConfig>("T");
      } catch (const ByteFormatError&) {
      } catch (const JsonError&) {
      }
    }
  }
}

}  // namespace
