// A design table that breaks what the game relies on stops the bake, naming the file, the sheet, the row and the field.
#include <regex>

#include <gmock/gmock.h>

#include "baker/baker_test.h"

namespace {

using TableRules = BakerTest;

constexpr char kTable[] = "GameData/ExcleTable/Table.json";

/// A row that keeps every rule of its sheet, with some fields changed: {"Puzzle1Count", "0"}.
std::string Row(std::string row, std::initializer_list<std::pair<std::string, std::string>> changes) {
  // Each value is written as JSON, so a text needs its own quotes: {"Type", "\"Gold\""}. Changes
  // are made in order, each on the result of the one before.
  for (const auto& [field, value] : changes) {
    // The value runs to the next comma or closing bracket, so a text with a comma in it could not
    // be replaced whole. The quotes around the name keep "id" from matching inside a longer name.
    const std::regex member("\"" + field + "\": [^,}\\]]+(\\][^,}]*)?");
    // A field that the row lacks is put in front of the others. That is how a misspelt one, such
    // as Puzle1Count, gets into a row. In the replacement a $ would have a special meaning, so
    // values must not hold one.
    row = std::regex_search(row, member) ? std::regex_replace(row, member, "\"" + field + "\": " + value)
                                         : row.insert(1, "\"" + field + "\": " + value + ", ");
  }
  return row;
}

// UnlockLevel stays 1 whatever the level, which suits rows in order, as it may not be less than in
// the row before.
std::string Level(int level, std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
  return Row(R"({"Level": )" + std::to_string(level) + R"(, "LevelGroup": 1, "GMPP": "Main", "PanelPath": "Classic",
      "LevelType": "ClassicBingo", "SpecialName": "ClassicBingo", "Name": "Meadow", "SpecialUI": "", "Puzzle1Count": 6,
      "Puzzle2Count": 6, "Puzzle3Count": 6, "Puzzle1Reward": 1000, "UnlockLevel": 1, "XpToolValue": 10,
      "MarkNumberXp": 1})",
             changes);
}

// All quests start in groupBy 0 with taskType 0. A sheet of these alone does not pass as a whole,
// since the rules also want a groupBy 1; the faults below are looked for among whatever else is
// said.
std::string Quest(int id, std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
  return Row(R"({"id": )" + std::to_string(id) + R"(, "groupBy": 0, "taskType": 0, "title": "Eyes Down",
      "descript": "Play {0} rounds", "finishTip": "You played {0} rounds!", "targetCount": 3, "duration": 24,
      "rewardType": 2, "rewardCount": 3})",
             changes);
}

// The id is the first level of the band, so bands that start at different levels get different
// ids.
std::string Band(int from, int to, std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
  return Row("{\"id\": " + std::to_string(from) + ", \"LevelMin\": " + std::to_string(from) +
                 ", \"LevelMax\": " + std::to_string(to) + ", \"NeedXp\": 15, \"NeedRounder\": 2}",
             changes);
}

// Takes the rewards as finished text, so that a caller can join several prizes with commas or pass
// "" for an empty list.
std::string Box(const std::string& rewards, int level = 1) {
  return R"({"Level": )" + std::to_string(level) + R"(, "Rewards": [)" + rewards + "]}";
}
std::string Prize(std::initializer_list<std::pair<std::string, std::string>> changes = {}) {
  return Row(R"({"Type": "Coin", "Count": 500, "Probability": 28})", changes);
}

// With no rows this gives an empty list, {"GameLevelConfig": []}, which a case below needs.
std::string Sheet(const std::string& name, const std::vector<std::string>& rows) {
  std::string text = "{\"" + name + "\": [";
  // The first row is known by its address and not by its text, because a sheet may hold two equal
  // rows, as in the case of Quest(1) twice.
  for (const std::string& row : rows) text += (&row == &rows.front() ? "\n" : ",\n") + row;
  return text + "]}";
}

TEST_F(TableRules, AcceptWhatTheGameCanPlay) {
  Write(kTable, Sheet("GameLevelConfig", {Level(1), Level(2, {{"UnlockLevel", "2"}})}));
  // Boxes for all four levels: the game looks up each, and a sheet that stops at 3 is among the
  // faults below. The sheet lies in a file of another name, so the rules go by the sheet's name.
  Write("GameData/ExcleTable/Other.json", Sheet("BoxConfig", {Box(Prize() + "," + Prize({{"Type", "\"XpTool\""}})),
                                                              Box(Prize(), 2), Box(Prize(), 3), Box(Prize(), 4)}));
  Bake();
}

// A case names the sheet, row and field that must be blamed and a piece of the reason. Rows count
// from 1, and so do the entries of a list: "Rewards 2 Count" is the count of the second prize in a
// box.
TEST_F(TableRules, AFaultStopsTheBakeAndNamesItsFileRowAndField) {
  // In the cases with taskType 9, the target has to equal the number of other rows in the same
  // groupBy. Quests 1 and 2 are in groupBy 0 and 3 and 4 in groupBy 1, so quest 2 has one other
  // row, and its target of 2 is refused. In the case after it groupBy 0 is right, and groupBy 1 is
  // blamed for having no such row. The case of a missing id cuts the text out of Quest's row, so
  // it depends on how that row is spelt and spaced.
  ExpectFaults({
      // Numbers that no designer means.
      {kTable, Sheet("GameTaskConfig", {Quest(1), Quest(2, {{"rewardCount", "-50"}, {"targetCount", "0"}})}),
       "Table.json: error: sheet GameTaskConfig, row 2, field targetCount:", "at least 1"},
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"rewardCount", "-50"}})}),
       "row 1, field rewardCount:", "is -50, and must be at least 0"},
      {kTable, Sheet("GameLevelConfig", {Level(1, {{"Puzzle1Count", "0"}})}), "row 1, field Puzzle1Count:", "is 0"},
      {kTable, Sheet("PlayerLevelConfig", {Band(1, 2, {{"NeedXp", "0"}})}), "row 1, field NeedXp:", "at least 1"},
      {kTable, Sheet("BoxConfig", {Box(Prize() + "," + Prize({{"Count", "-5"}}))}),
       "row 1, field Rewards 2 Count:", "is -5"},
      {kTable, Sheet("BoxConfig", {Box(Prize({{"Probability", "-1"}}))}), "field Rewards 1 Probability:", "at least 0"},
      {kTable, Sheet("BoxConfig", {Box("")}), "row 1, field Rewards:", "is empty"},
      {kTable, Sheet("IdleFarmLand", {R"({"LandId": 1, "Crops": ["100|150", "200-300"]})"}),
       "field Crops:", "entry 2 is \"200-300\""},
      // Every level present and in order, and bands of player levels with no gap.
      {kTable, Sheet("GameLevelConfig", {Level(1), Level(3)}), "row 2, field Level:", "is 3, and must be 2"},
      {kTable, Sheet("GameLevelConfig", {Level(2)}), "row 1, field Level:", "must be 1"},
      {kTable, Sheet("GameLevelConfig", {Level(1, {{"UnlockLevel", "5"}}), Level(2, {{"UnlockLevel", "4"}})}),
       "row 2, field UnlockLevel:", "less than the row before's 5"},
      {kTable, Sheet("PlayerLevelConfig", {Band(1, 2), Band(4, 9)}),
       "row 2, field LevelMin:", "must be 3, one more than the row before's LevelMax"},
      {kTable, Sheet("PlayerLevelConfig", {Band(1, 0)}), "row 1, field LevelMax:", "less than LevelMin"},
      {kTable, Sheet("GameTaskConfig", {Quest(1), Quest(1)}), "row 2, field id:", "as in a row before"},
      {kTable, Sheet("GameTaskConfig", {Quest(1), std::regex_replace(Quest(2), std::regex(R"("id": 2, )"), "")}),
       "row 2, field id:", "is missing"},
      // Every id or name that a row gives stands for something.
      {kTable, Sheet("BoxConfig", {Box(Prize({{"Type", "\"Gold\""}}))}), "field Rewards 1 Type:", "\"Gold\""},
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"rewardType", "99"}})}), "row 1, field rewardType:", "99"},
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"taskType", "12"}})}), "row 1, field taskType:", "nothing"},
      {kTable, Sheet("GameLevelConfig", {Level(1, {{"LevelType", "\"Classic\""}})}), "field LevelType:", "one of"},
      // Types, and fields that the row does not have.
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"targetCount", "\"three\""}})}),
       "row 1, field targetCount:", "three"},
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"targetCount", "3000000000"}})}),
       "field targetCount:", "out of range"},
      {kTable, Sheet("GameLevelConfig", {Level(1, {{"Puzle1Count", "6"}})}), "row 1, field Puzle1Count:", "no field"},
      {kTable, Sheet("GameLevelConfig", {}), "sheet GameLevelConfig:", "no rows"},
      // Ceilings, so that no sum that the game makes overflows.
      {kTable, Sheet("GameTaskConfig", {Quest(1, {{"rewardCount", "2000000"}})}),
       "row 1, field rewardCount:", "is 2000000, and must be at most 1000000"},
      {kTable, Sheet("GameLevelConfig", {Level(1, {{"XpToolValue", "5000"}})}), "field XpToolValue:", "at most 1000"},
      {kTable, Sheet("IdleFarmLand", {R"({"LandId": 1, "Crops": ["100|9000000000"]})"}), "field Crops:", "entry 1"},
      // What the game looks up or counts is there.
      {kTable, Sheet("BoxConfig", {Box(Prize()), Box(Prize(), 2), Box(Prize(), 3)}),
       "sheet BoxConfig, field Level:", "holds 4 (Box4) in no row, and the game looks it up"},
      {kTable, Sheet("GameTaskConfig", {Quest(1), Quest(2)}), "field groupBy:", "holds 1 in no row"},
      {kTable,
       Sheet("GameTaskConfig", {Quest(1), Quest(2, {{"taskType", "9"}, {"targetCount", "2"}}),
                                Quest(3, {{"groupBy", "1"}}), Quest(4, {{"groupBy", "1"}})}),
       "row 2, field targetCount:", "is 2, and must be 1: the number of the other rows of its groupBy"},
      {kTable,
       Sheet("GameTaskConfig",
             {Quest(1), Quest(2, {{"taskType", "9"}, {"targetCount", "1"}}), Quest(3, {{"groupBy", "1"}})}),
       "sheet GameTaskConfig, field targetCount:", "has no row whose taskType is 9 in the groupBy 1"},
      {kTable, Sheet("PlayerLevelConfig", {Band(1, 2), Band(3, 99)}),
       "row 2, field LevelMax:", "is 99, and must be at least 1000000000 in the last row"},
  });
}

// The levels table is checked again when the table that it names changes.
TEST_F(TableRules, ARoomNeedsItsRuleTextInTheOtherTable) {
  // One rule row, whose GameType is the room that a level's SpecialName has to match.
  const auto rules = [](const std::string& room) {
    return Sheet("GameRuleConfig", {R"({"Id": 1, "GameType": ")" + room + R"(", "Title": "T", "Descript": "D"})"});
  };
  Write("GameData/ExcleTable/BingoConfigs.json", rules("Pyramid"));
  // SpecialName has to be changed for this test: the ClassicBingo of an ordinary row passes with
  // no rule table at all, as in the first test here.
  Write("GameData/ExcleTable/GameLevelConfig.json",
        Sheet("GameLevelConfig", {Level(1, {{"SpecialName", "\"Pyramid\""}})}));
  // This bake has to pass, so that its good result is in the cache when the other table changes.
  Bake();
  // Just the rules change. The levels file keeps its bytes, so a check remembered by that file
  // alone would let the second bake pass.
  Write("GameData/ExcleTable/BingoConfigs.json", rules("Sphinx"));
  // The blame falls on the levels file, which gives the name, and not on the one that was changed.
  EXPECT_THAT(TryBake(), testing::HasSubstr("GameLevelConfig.json: error: sheet GameLevelConfig, row 1, field "
                                            "SpecialName: is \"Pyramid\", which no GameType of the sheet "
                                            "GameRuleConfig of BingoConfigs is"));
}

}  // namespace
