/*
 * Covers two stores of values: StoredSettings, which the game writes and which must outlast a run,
 * and GameSettings, which layers the command line over the data folder's file over the shipped
 * defaults. A test writes a file first and then reads a value, since the first read is what loads
 * the file and logs what was refused in it. TakeFailures hands over the logged failures and
 * empties the list, so each check sees those since the last one. The final test sweeps the shipped
 * settings with values on both sides of their rules.
 */
#include <iostream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/json/json_value.h"
#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "platform/device/temporary_folder.h"
#include "platform/scene/log.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(StoredSettingsRestartTest, ValuesOutlastTheRun) {
  const TemporaryFolder folder;
  Folders::SetData(folder.Path());
  StoredSettings::SetInt("sound", -3);
  StoredSettings::SetText("name", "Zoë \"Z\"\n");
  StoredSettings::SetInt("gone", 1);
  StoredSettings::Remove("gone");
  // Ending the run puts the values on disk and forgets them in memory. The next run names its data
  // folder again before it touches the store.
  EndRun();

  Folders::SetData(folder.Path());
  EXPECT_EQ(StoredSettings::GetInt("sound", 1), -3);
  EXPECT_EQ(StoredSettings::GetText("name"), "Zoë \"Z\"\n");
  // A value of the other kind counts as absent, so the caller's fallback of 7 is returned.
  EXPECT_EQ(StoredSettings::GetInt("name", 7), 7);
  EXPECT_FALSE(StoredSettings::Has("gone"));
  StoredSettings::RemoveAll();
  EndRun();

  Folders::SetData(folder.Path());
  EXPECT_FALSE(StoredSettings::Has("sound"));
  EndRun();
}

class SettingsTest : public SceneTest {
 protected:
  // Returns nothing because ASSERT_FALSE needs a void function. A failed assertion leaves this
  // helper and not the test that called it.
  static void Write(const std::string& name, std::string_view text) {
    ASSERT_FALSE(Files::WriteDurably(Folders::Data() / name, text));
  }
  // A missing file reads as an empty text, so a check for contents fails on it instead of stopping
  // the test.
  static std::string Read(const std::string& name) { return Files::Read(Folders::Data() / name).value_or(""); }
};

TEST_F(SettingsTest, ADamagedStoreIsSetAsideAndANewOneIsWrittenWithTheFrame) {
  Write("stored_settings.json", "{\"sound\": ");

  // This first read loads the store, finds the JSON cut short and moves the file aside with its
  // bytes unchanged. The caller just gets its fallback.
  EXPECT_EQ(StoredSettings::GetInt("sound", 1), 1);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("stored_settings.json")));
  EXPECT_EQ(Read("stored_settings.json.damaged"), "{\"sound\": ");

  StoredSettings::SetInt("music", 0);
  // Setting a value changes memory, and the frame step is what brings it to disk.
  StepFrames();
  EXPECT_THAT(Read("stored_settings.json"), HasSubstr("music"));
}

TEST_F(SettingsTest, AStoredValueThatIsNeitherAWholeNumberNorATextIsRefusedAndNotWrittenAgain) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // Four entries break the rule in different ways: "deep" is nested 200,000 levels, "huge" is
  // beyond a double, "wide" is 2^32 and so beyond a 32-bit integer, and "flag" is neither a number
  // nor a text. The two good ones stand in front of them.
  Write("stored_settings.json",
        R"({"sound": 3, "name": "x", "deep": )" + deep + R"(, "huge": 1e999, "wide": 4294967296, "flag": true})");

  EXPECT_EQ(StoredSettings::GetInt("sound"), 3);
  EXPECT_EQ(StoredSettings::GetText("name"), "x");
  for (const char* refused : {"deep", "huge", "wide", "flag"}) EXPECT_FALSE(StoredSettings::Has(refused)) << refused;
  // One line covers the four refusals, with their count and names, so a badly damaged store does
  // not flood the log.
  EXPECT_THAT(TakeFailures(), ElementsAre(AllOf(HasSubstr("4 are"), HasSubstr("\"deep\""), HasSubstr("\"flag\""))));

  StepFrames();
  // The rewritten file has the names in sorted order and holds the two accepted values alone.
  EXPECT_EQ(Read("stored_settings.json"), R"({"name":"x","sound":3})");
}

TEST_F(SettingsTest, AFailedWriteIsLoggedOnceAndMadeGoodByAFlush) {
  {
    // Writing fails for as long as this object lives, so the end of the block gives the disk back.
    const FileFaults fullDisk([](FileOperation operation, const auto&) { return operation == FileOperation::Write; });
    StoredSettings::SetInt("music", 0);
    // Three frames pass with the value unsaved, yet one failure is expected, so a lasting problem
    // is not logged anew in each frame.
    StepFrames(3);
  }
  EXPECT_EQ(TakeFailures().size(), 1u);

  // No value is set again here: the unsaved one must have been kept in memory for the flush to
  // write.
  StoredSettings::Flush();
  EXPECT_THAT(Read("stored_settings.json"), HasSubstr("music"));
}

TEST_F(SettingsTest, TheCommandLineOverridesTheDataFolderWhichOverridesTheDefaults) {
  Write("settings.json", R"({"mobile": false, "productName": "From the file"})");

  // The text is split at the first equals sign, so the name is "productName" and the value "1=1".
  EXPECT_TRUE(GameSettings::Override("productName=1=1"));
  EXPECT_EQ(GameSettings::Text("productName"), "1=1");
  EXPECT_FALSE(GameSettings::Bool("mobile"));
  // Neither the file nor the command line gives this one, so it comes from the defaults.
  EXPECT_NE(GameSettings::Text("appIdentifier"), "");
}

TEST_F(SettingsTest, ASettingNestedPastTheBoundCostsOnlyThatSetting) {
  // The deep entry stands between two good ones, which shows that reading goes on behind it and is
  // not merely right up to it.
  Write("settings.json", R"({"productName": "Kept", "SplashTime": )" + std::string(75'000, '[') +
                             std::string(75'000, ']') + R"(, "isOpenLevel": true})");

  EXPECT_EQ(GameSettings::Text("productName"), "Kept");
  EXPECT_TRUE(GameSettings::Bool("isOpenLevel"));
  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("\"SplashTime\"")));
}

TEST_F(SettingsTest, AFileLargerThanAnySettingsTakeIsRefusedUnreadInOneLine) {
  const std::string entry = R"({"productName": "From the file"})";
  // Padded with spaces, which JSON allows, to exactly 4 << 20 = 4,194,304 bytes, the largest size
  // that is still read. The second file below is one byte longer.
  Write("settings.json", entry + std::string((4 << 20) - entry.size(), ' '));
  EXPECT_EQ(GameSettings::Text("productName"), "From the file");

  // A new run makes the settings load afresh, this time from the larger file.
  RestartRun();
  Write("settings.json", entry + std::string((4 << 20) + 1 - entry.size(), ' '));
  EXPECT_EQ(GameSettings::Text("productName"), "Tallowmere Bingo");
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("4194305 bytes")));
}

TEST_F(SettingsTest, UnknownNamesAndBadValuesAreNamedAndLeaveTheDefault) {
  Write("settings.json", R"({"mobil": false, "productName": 5, "logLevel": "Loud"})");

  // The name is known but the value is no flag, so the override is refused and the default of true
  // stays.
  EXPECT_FALSE(GameSettings::Override("mobile=perhaps"));
  EXPECT_TRUE(GameSettings::Bool("mobile"));
  EXPECT_EQ(GameSettings::Text("productName"), "Tallowmere Bingo");
  const LogKind level = GameSettings::Choice<LogKind>("logLevel");
  // The default level is not spelled out: both ways of reading the setting have to agree on it
  // after "Loud" is refused.
  EXPECT_EQ(EnumName(level), GameSettings::Text("logLevel"));
  // A text of a fixed set of values is told with the set; one that is not JSON is shown as it was given.
  EXPECT_THAT(TakeFailures(),
              UnorderedElementsAre(HasSubstr("\"mobil\""), HasSubstr("\"productName\""),
                                   AllOf(HasSubstr("\"mobile\""), HasSubstr("perhaps")),
                                   AllOf(HasSubstr("\"logLevel\""), HasSubstr("Warning"), HasSubstr("Assert"))));
}

TEST_F(SettingsTest, NumbersOutOfTheirRangeAreRefusedByNameAlikeFromTheFileAndTheCommandLine) {
  struct Case {
    const char* name;
    const char* value;
    float defaultValue;
  };
  // Values just past an edge where there is one to name: 65536 is one above the highest port and 0
  // one below the lowest. 1e308 still fits a double, though not a float.
  const Case outOfRange[] = {{"SplashTime", "1e308", 2},
                             {"userServerPort", "0", 8081},
                             {"assetServerPort", "65536", 80},
                             {"userServerTimeoutSeconds", "0", 15}};
  Write("settings.json", R"({"SplashTime": 1e308, "userServerPort": 0, "assetServerPort": 65536,
                             "userServerTimeoutSeconds": 0})");

  // This first read loads the file and logs its four refusals together. They are taken before the
  // loop, so that each override there is checked against its own single line.
  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);
  EXPECT_THAT(TakeFailures(),
              UnorderedElementsAre(HasSubstr("\"SplashTime\""), HasSubstr("\"userServerPort\""),
                                   HasSubstr("\"assetServerPort\""), HasSubstr("\"userServerTimeoutSeconds\"")));
  for (const auto& [name, value, defaultValue] : outOfRange) {
    EXPECT_EQ(GameSettings::Float(name), defaultValue) << name << " from the file";
    EXPECT_FALSE(GameSettings::Override(name, value));
    EXPECT_EQ(GameSettings::Float(name), defaultValue) << name << " from the command line";
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr(name))) << value;
  }
  // A number outside the range and a text that is no number are treated alike. The commas in the
  // expected message show that the value is quoted as it was given, so "abc" must appear as ",
  // abc,".
  for (const std::string wrong : {"abc", "-1", "10.5", "[1,", "1e999e"}) {
    EXPECT_FALSE(GameSettings::Override("SplashTime", wrong));
    EXPECT_THAT(TakeFailures(), ElementsAre(AllOf(HasSubstr("\"SplashTime\""), HasSubstr(", " + wrong + ","))))
        << wrong;
  }
  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);

  // The edges themselves are allowed: 0 seconds and port 65535.
  EXPECT_TRUE(GameSettings::Override("SplashTime=0"));
  EXPECT_TRUE(GameSettings::Override("userServerPort=65535"));
}

}  // namespace

TEST_F(SettingsTest, AShippedEntryThatNoNumberHoldsCostsOnlyThatEntry) {
  const std::filesystem::path original = Folders::Shipped();
  std::string text = Files::Read(original / "settings.json").value_or("");
  const std::string splash = R"("SplashTime": 2.0)";
  // Without this entry in the shipped file the replacement below would have no position to work
  // on.
  ASSERT_NE(text.find(splash), std::string::npos);
  text.replace(text.find(splash), splash.size(), R"("SplashTime": 1e999)");
  const TemporaryFolder shipped;
  ASSERT_FALSE(Files::WriteDurably(shipped.Path() / "settings.json", text));
  Folders::SetShipped(shipped.Path());

  // The shipped file no longer holds a usable number, so the 2 has to come from somewhere other
  // than that file.
  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);
  EXPECT_EQ(GameSettings::Text("productName"), "Tallowmere Bingo");
  EXPECT_TRUE(GameSettings::Override("isOpenLevel=true"));
  EXPECT_TRUE(GameSettings::Bool("isOpenLevel"));
  // Put back before the temporary folder is deleted at the end of the test, so later tests find
  // the real shipped file.
  Folders::SetShipped(original);
  EXPECT_THAT(TakeFailures(), ElementsAre(AllOf(HasSubstr("\"SplashTime\""), HasSubstr("1e999"))));
}

namespace {

/// A value to try on a setting, and whether its rule takes it.
struct Swept {
  // Written as it would stand in the file, so a text carries its quotes.
  std::string json;
  bool isTaken;
};

/// An array nested that deep, one setting's worth of a file many times the size of the whole.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// Values of the kind that `model` holds which lie each side of the setting's edges, and values of other kinds.
std::vector<Swept> SweptValues(std::string_view name, const JsonValue& model) {
  // No kind of setting takes these: a number too large for a double, a null, an object and an
  // array nested 75,000 deep.
  std::vector<Swept> values{{"1e999", false}, {"null", false}, {"{}", false}, {Nested(75'000), false}};
  if (const auto range = GameSettings::Range(name)) {
    const double step = model.IsWholeNumber() ? 1 : 0.001;
    // Tries three values around each edge. A range of 1 to 65535 gives 0, 1, 2, 65534, 65535 and
    // 65536, of which the first and last are refused. For fractions the step is 0.001.
    for (const double edge : {range->first, range->second}) {
      for (const double near : {edge - step, edge, edge + step}) {
        // The default format gives the shortest text that reads back as the same double, so the
        // verdict is reached on the very number that the setting will parse.
        values.push_back({fmt::format("{}", near), near >= range->first && near <= range->second});
      }
    }
    values.insert(values.end(), {{"1.2e29", false}, {"-1e18", false}, {"\"8\"", false}, {"true", false}});
    // With a lowest value of 1 this is 1.5, which lies inside the range and is refused purely for
    // not being whole.
    if (model.IsWholeNumber()) values.push_back({fmt::format("{}.5", range->first), false});
  } else if (model.IsArray()) {
    const auto list = [](std::size_t entries, const std::string& entry) {
      std::string json = "[";
      for (std::size_t index = 0; index < entries; ++index) json += (index > 0 ? "," : "") + entry;
      return json + "]";
    };
    const std::string longest = "\"" + std::string(GameSettings::MostTextBytes(), 'a') + "\"";
    // A list is bounded twice, by its number of entries and by the bytes in each. Both limits are
    // tried exactly and one past, and the entries must be texts, not numbers or further lists.
    values.insert(values.end(), {{list(1, "\"a\""), true},
                                 {list(GameSettings::MostEntries(), longest), true},
                                 {list(GameSettings::MostEntries() + 1, "\"a\""), false},
                                 {list(1, "\"" + std::string(GameSettings::MostTextBytes() + 1, 'a') + "\""), false},
                                 {"[5]", false},
                                 {"[[\"a\"]]", false},
                                 {"\"a\"", false}});
  } else if (model.IsString()) {
    values.insert(values.end(), {{"\"a\"", true},
                                 {"\"" + std::string(GameSettings::MostTextBytes(), 'a') + "\"", true},
                                 {"\"" + std::string(GameSettings::MostTextBytes() + 1, 'a') + "\"", false},
                                 {"5", false},
                                 {"[]", false}});
  } else {
    values.insert(values.end(), {{"true", true}, {"false", true}, {"1", false}, {"\"true\"", false}});
  }
  return values;
}

/// The setting's present value, read as its kind: a number setting through the float that the game reads.
JsonValue Current(const std::string& name, const JsonValue& model) {
  if (model.IsFlag()) return GameSettings::Bool(name);
  // Asked before IsNumber, so that a whole number is not read through the float.
  if (model.IsWholeNumber()) return GameSettings::Int(name);
  if (model.IsNumber()) return GameSettings::Float(name);
  if (model.IsArray()) {
    JsonValue::Array texts;
    for (std::string& text : GameSettings::TextList(name)) texts.emplace_back(std::move(text));
    return texts;
  }
  return GameSettings::Text(name);
}

/// What a setting of `model`'s kind holds once it has taken `value`.
JsonValue AsTaken(const JsonValue& value, const JsonValue& model) {
  // A fraction such as 1.999 is not the same number as a float and as a double, so the expected
  // value is narrowed just as the game's reading narrows it. Other kinds compare unchanged.
  return model.IsNumber() && !model.IsWholeNumber() ? JsonValue(static_cast<float>(value.AsDouble())) : value;
}

}  // namespace

/// Every setting that the game ships, given values each side of its rule, alone in the data folder's file beside one
/// good entry: a value that the rule allows is taken and is what the game then reads; any other is refused in one line
/// that names it, and the default stays; the good entry stands either way. The command line is held to the same rules.
/// BINGO_SETTINGS=all tries every value; without it, every third.
TEST_F(SettingsTest, EachEntryIsTakenOrRefusedAloneByItsOwnRule) {
  const JsonValue defaults = JsonValue::Parse(Files::Read(Folders::Shipped() / "settings.json").value_or(""));
  const char* const wanted = std::getenv("BINGO_SETTINGS");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  constexpr int kSampleStride = 3;
  int settings = 0, tried = 0, refused = 0, failures = 0;
  int index = 0;
  for (const auto& [name, model] : defaults.AsObject()) {
    // The companion has to be another setting than the one under test, or the file would name the
    // same entry twice.
    ++settings;
    // The good entry that must stand beside each bad one.
    const std::string other = name == "productName" ? "supportEmail" : "productName";
    for (const auto& [value, isTaken] : SweptValues(name, model)) {
      // The index runs on from one setting to the next, so the sample does not pick the same
      // positions in each list. It takes values 0, 3, 6 and so on, counted over the whole sweep.
      if (!isFull && index++ % kSampleStride != 0) continue;
      // Cut to 40 characters, since the nested value alone is 150,000 long.
      SCOPED_TRACE(name + " = " + value.substr(0, 40));
      ++tried;
      refused += !isTaken;
      // Remembered so that the end of the round can tell whether any check in it failed.
      const int failedBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      RestartRun();
      // Doubled braces are fmt's way to write one. The result looks like {"productName": "kept",
      // "SplashTime": 1.999}.
      Write("settings.json", fmt::format(R"({{"{}": "kept", "{}": {}}})", other, name, value));
      EXPECT_EQ(GameSettings::Text(other), "kept");
      if (isTaken) {
        EXPECT_THAT(TakeFailures(), ElementsAre());
        EXPECT_EQ(Current(name, model), AsTaken(JsonValue::Parse(value), model)) << "a value taken is in effect";
      } else {
        EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("\"" + name + "\"")));
        EXPECT_EQ(Current(name, model), model) << "a refused entry leaves the default";
      }

      // The command line takes what the file takes, and a text setting takes any short text as it stands.
      RestartRun();
      const bool isQuoted = value.starts_with('"');
      // A text is given on the command line without JSON quotes, so they are stripped here. For
      // other kinds of setting the value goes in as it is.
      const std::string text = model.IsString() && isQuoted ? value.substr(1, value.size() - 2) : value;
      // The file refuses 5 for a text setting, being a number, but the command line takes it as
      // the text "5". Length is then the one thing that can still rule it out.
      const bool isTakenAsText = model.IsString() && !isQuoted && text.size() <= GameSettings::MostTextBytes();
      const bool isTakenHere = isTaken || isTakenAsText;
      EXPECT_EQ(GameSettings::Override(name, text), isTakenHere);
      EXPECT_THAT(TakeFailures(), testing::SizeIs(isTakenHere ? 0 : 1));
      if (isTakenHere) {
        EXPECT_EQ(Current(name, model), model.IsString() ? JsonValue(text) : AsTaken(JsonValue::Parse(value), model));
      } else {
        EXPECT_EQ(Current(name, model), model);
      }
      // Adds one for each value with a failed check, however many checks failed on it.
      failures += testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failedBefore;
    }
  }
  std::cout << "Settings " << settings << ", values tried " << tried << ", refused " << refused << ", failures "
            << failures << '\n';
}
