/*
 * Feeds hand-built table files to the table manager and checks what it serves, what it refuses and
 * how often it loads. TableFile() packs named sheets into bytes, and Tables hands them over
 * through the two callbacks of InitConfig, one that loads a table by name and one that is told of
 * a fault. The second callback's answer decides whether the table is loaded again, so a test can
 * offer a replacement. The counters in Tables then show whether a result came from a fresh load or
 * from what was kept.
 */
#include <gmock/gmock.h>

#include "data/codec/byte_writer.h"
#include "data/tables/rows.h"
#include "data/tables/table_data_manager.h"

namespace {

using namespace std::string_literals;
using ExcelReaderExtention::GetMultiple;
using ExcelReaderExtention::GetSample;
using testing::ElementsAre;

// Writes the number of sheets as one byte, so at most 255 fit, and then the name and content of
// each in the order given.
std::string TableFile(const std::vector<std::pair<std::string, std::string>>& sheets) {
  ByteWriter writer;
  writer.Write(static_cast<std::uint8_t>(sheets.size()));
  for (const auto& [name, bytes] : sheets) {
    writer.Write(name);
    writer.WriteBytes(bytes);
  }
  return writer.ToBytes();
}

// The s suffix keeps the zero bytes inside a literal; without it the string would end at the first
// of them.
const std::string kValues = "\4flag\1\2"s + "\4kind\10" + "\5count\4\7\0\0\0"s + "\4bets\6\5[1,2]";
const std::string kBoxes = R"([{"Level":1,"Rewards":[{"Type":"Key","Count":1,"Probability":1}]},
                                 {"Level":2,"Rewards":[{"Type":"Coin","Count":5,"Probability":1}]},
                                 {"Level":3,"Rewards":[{"Type":"Coin","Count":6,"Probability":1}]},
                                 {"Level":4,"Rewards":[{"Type":"Coin","Count":7,"Probability":1}]}])";
// Must stay below the strings it is built from, because globals in one source file are constructed
// in the order they are defined. "Repeated" holds the same key twice, and "Cut" ends in the middle
// of a value.
const std::string kFile =
    TableFile({{"BoxConfig", kBoxes}, {"Values", kValues}, {"Repeated", "\1a\1\1\1a\1\1"}, {"Cut", "\1a\4\7"}});

/// Serves `file` as the table "T", and after a refusal `replacement` when there is one, as a shipped copy would.
struct Tables : TableDataMannager {
  // Both callbacks capture this, so the object must stay where it was constructed: a copy would go
  // on counting in the first one.
  explicit Tables(std::string file, std::optional<std::string> replacement = std::nullopt) {
    InitConfig(
        [this, file, replacement](const std::string& name) -> std::string {
          ++loads;
          // An empty string stands for a table that does not exist.
          if (name != "T") return "";
          return refusals.empty() ? file : replacement.value_or(file);
        },
        [this, hasReplacement = replacement.has_value()](const std::string& name, const std::string& fault) {
          refusals.push_back(name + ": " + fault);
          // True asks for another load. It is given for the first refusal only, so a replacement
          // that is refused too ends the attempt.
          return hasReplacement && refusals.size() == 1;
        });
  }

  int loads = 0;
  std::vector<std::string> refusals;
};

TEST(TableReader, OneLoadServesEverySheetAndWhatIsMissingIsTriedAgain) {
  Tables tables(kFile);
  const auto* boxes = tables.GetTableRowDatas<BoxConfig>("T");
  EXPECT_EQ(boxes->at(1).Rewards.at(0).Type, "Coin");
  EXPECT_EQ(tables.GetTableRowDatas<BoxConfig>("T"), boxes);
  EXPECT_EQ(tables.GetTableRowDatas<BoxConfig>("T", [](const BoxConfig& box) { return box.Level == 2; })->size(), 1u);
  // A null filter gives no rows at all, not every row.
  EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>("T", nullptr));
  EXPECT_EQ(tables.loads, 1);

  EXPECT_FALSE(tables.GetTableRowDatas<GameRuleConfig>("T"));
  EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>());
  // One load served all the calls above. The sheet that "T" lacks and the table that does not
  // exist cost one more each, because a miss is not remembered.
  EXPECT_EQ(tables.loads, 3);
}

TEST(TableReader, ReadsTypedValuesByKey) {
  Tables tables(kFile);
  const KeyValueSheet* values = tables.GetVertTableData("T", "Values");
  // A stored value wins over the default even when it is false or 0; the default is for an absent
  // key.
  EXPECT_FALSE(GetSample(values, "flag", true));
  EXPECT_EQ(GetSample(values, "kind", 9), 0);
  EXPECT_EQ(GetSample(values, "count", 9), 7);
  EXPECT_EQ(GetSample(values, "absent", 9), 9);
  // The default also sets the type to read: a float default for a stored int throws instead of
  // converting.
  EXPECT_ANY_THROW(GetSample(values, "count", 9.f));
  EXPECT_THAT(GetMultiple<std::vector<int>>(values, "bets"), testing::ElementsAre(1, 2));
  // The stored 7 is not a list entry, so GetMultiple gives the default 9.
  EXPECT_EQ(GetMultiple(values, "count", 9), 9);

  int errors = 0;
  tables.OnException = [&](const std::exception&) { ++errors; };
  EXPECT_FALSE(tables.GetVertTableData("T", "Repeated"));
  // The cut value reads as 0 and not as the default, because its key is present. Together the two
  // damaged sheets report one error.
  EXPECT_EQ(GetSample(tables.GetVertTableData("T", "Cut"), "a", 9), 0);
  EXPECT_EQ(errors, 1);
}

// As a downloaded table may: the fault names the table, sheet, row and field, and nothing of the table is kept.
TEST(TableReader, RefusesASheetWhoseRowsBreakTheirRulesAndServesTheOthers) {
  std::string broken = kBoxes;
  // Replaces the nine characters of the first match, which lies in the second row, so the expected
  // fault names row 2 and reward 1, both counted from one.
  broken.replace(broken.find("\"Count\":5"), 9, "\"Count\":-5");
  Tables tables(TableFile({{"Values", kValues}, {"BoxConfig", broken}}));
  // The second pass must neither load nor refuse again: one refusal and one load cover both.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_TRUE(tables.GetVertTableData("T", "Values"));
    EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>("T"));
  }
  EXPECT_THAT(tables.refusals, ElementsAre("T: sheet BoxConfig, row 2, field Rewards 1 Count: is -5, and must be at "
                                           "least 1"));
  EXPECT_EQ(tables.loads, 1);
}

TEST(TableReader, ChecksWhatATableNamesInAnother) {
  const std::string rules =
      TableFile({{"GameRuleConfig", R"([{"Id":1,"GameType":"Pyramid","Title":"T","Descript":"D"}])"}});
  // Builds a table with a single level whose SpecialName is the given room, the name that has to
  // match a GameType among the rules.
  const auto levels = [](const std::string& room) {
    return TableFile({{"GameLevelConfig", R"([{"Level":1,"GMPP":"Main","PanelPath":"Classic","LevelType":"ClassicBingo",
        "SpecialName":")" + room + R"(","Name":"N","Puzzle1Count":6,"Puzzle2Count":6,"Puzzle3Count":6,
        "UnlockLevel":1,"XpToolValue":10}])"}});
  };
  std::vector<std::string> refusals;
  const auto refuse = [&](const std::string& name, const std::string& fault) {
    refusals.push_back(name + ": " + fault);
    return false;
  };
  for (const auto& [room, fault] :
       {std::pair("Pyramid", ""), {"Sphinx", "field SpecialName: is \"Sphinx\", which no "}}) {
    refusals.clear();
    // A new manager for each case, so that rules and levels kept from the last one cannot decide
    // this one.
    TableDataMannager tables;
    tables.InitConfig([&](const std::string& name) { return name == "BingoConfigs" ? rules : levels(room); }, refuse);
    const auto* rows = tables.GetTableRowDatas<GameLevelConfig>();
    // An empty fault marks the case that must be accepted.
    if (*fault == '\0') {
      ASSERT_TRUE(rows);
      EXPECT_EQ(rows->front().SpecialName, room);
    } else {
      EXPECT_FALSE(rows);
      EXPECT_THAT(refusals, ElementsAre(testing::HasSubstr(fault)));
    }
  }

  // The table that the levels name is the one that holds them: a downloaded table may say anything.
  TableDataMannager tables;
  // Every name yields the same levels, so the lookup of the rules leads back to the table being
  // read. It must come to an end and still serve the rows.
  tables.InitConfig([&](const std::string&) { return levels("Sphinx"); });
  EXPECT_TRUE(tables.GetTableRowDatas<GameLevelConfig>("BingoConfigs"));

  // A damaged table of rules is its own fault, not the levels'.
  refusals.clear();
  TableDataMannager damaged;
  damaged.InitConfig(
      [&](const std::string& name) { return name == "BingoConfigs" ? rules.substr(0, 9) : levels("Sphinx"); }, refuse);
  // With the rules unreadable the name "Sphinx" cannot be checked, so the levels are served and
  // the only refusal is for BingoConfigs.
  EXPECT_TRUE(damaged.GetTableRowDatas<GameLevelConfig>());
  EXPECT_FALSE(damaged.GetTableRowDatas<GameRuleConfig>("BingoConfigs"));
  EXPECT_THAT(refusals, ElementsAre(testing::StartsWith("BingoConfigs: ")));
}

TEST(TableReader, DamageGivesNothingAndIsRefusedOnce) {
  for (std::size_t index = 0; index < kFile.size(); ++index) {
    std::string flipped = kFile;
    flipped[index] ^= '\x7f';
    std::string filled = kFile;
    filled[index] = '\xff';
    // Each position is damaged in three ways: the file ends there, the byte has its low seven bits
    // flipped, or it becomes 0xff, which makes a length or a count as large as it can be. At index
    // 0 the first of these is an empty file.
    for (const std::string& damaged : {kFile.substr(0, index), flipped, filled}) {
      // A sheet whose name is damaged is missing, which is not refused.
      Tables tables(damaged);
      const auto* boxes = tables.GetTableRowDatas<BoxConfig>("T");
      // Rows or null, the second read must give the same pointer as the first.
      EXPECT_EQ(tables.GetTableRowDatas<BoxConfig>("T"), boxes);
      EXPECT_THAT(tables.refusals, testing::Each(testing::StartsWith("T: "))) << index;
      EXPECT_LE(tables.refusals.size(), 1u) << "told once";
    }
  }
}

TEST(TableReader, ARefusedTableIsNamedByRowAndFieldAndItsReplacementRead) {
  // Left open after the first good row, so each variant below goes wrong in row 2.
  const std::string first = R"([{"Level":1,"Rewards":[{"Type":"Key","Count":1,"Probability":1}]},)";
  const std::string wrongType = TableFile({{"BoxConfig", first + R"({"Level":"two"}])"}});
  const std::string notARecord = TableFile({{"BoxConfig", first + "7]"}});
  const std::string broken = TableFile({{"BoxConfig", first + R"({"Lev)"}});
  for (const auto& [damaged, named] :
       {std::pair{wrongType, "row 2, field Level: "}, std::pair{notARecord, "row 2: is 7, and must be an object"},
        std::pair{broken, "row 2: [json.exception.parse_error"}}) {
    Tables tables(damaged, kFile);
    const auto* boxes = tables.GetTableRowDatas<BoxConfig>("T");
    ASSERT_TRUE(boxes) << named;
    EXPECT_EQ(boxes->size(), 4u) << "from the replacement";
    EXPECT_THAT(tables.refusals,
                ElementsAre(testing::AllOf(testing::StartsWith("T: sheet BoxConfig, "), testing::HasSubstr(named))));
    // The damaged files hold BoxConfig alone, so these values can come only from the replacement.
    EXPECT_EQ(tables.GetVertTableData("T", "Values")->size(), 4u) << "the other sheets are read afresh too";
  }
}

}  // namespace
