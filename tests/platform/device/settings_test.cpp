#include <iostream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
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
  EndRun();

  Folders::SetData(folder.Path());
  EXPECT_EQ(StoredSettings::GetInt("sound", 1), -3);
  EXPECT_EQ(StoredSettings::GetText("name"), "Zoë \"Z\"\n");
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
  static void Write(const std::string& name, std::string_view text) {
    ASSERT_FALSE(Files::WriteDurably(Folders::Data() / name, text));
  }
  static std::string Read(const std::string& name) {
    DiskWriter::WaitForAll();
    return Files::Read(Folders::Data() / name).value_or("");
  }
};

TEST_F(SettingsTest, ADamagedStoreIsSetAsideAndANewOneIsWrittenWithTheFrame) {
  Write("stored_settings.json", "{\"sound\": ");

  EXPECT_EQ(StoredSettings::GetInt("sound", 1), 1);
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("stored_settings.json")));
  EXPECT_EQ(Read("stored_settings.json.damaged"), "{\"sound\": ");

  StoredSettings::SetInt("music", 0);
  StepFrames();
  EXPECT_THAT(Read("stored_settings.json"), HasSubstr("music"));
}

TEST_F(SettingsTest, AFailedWriteIsLoggedOnceAndMadeGoodByAFlush) {
  {
    const FileFaults fullDisk([](FileOperation operation, const auto&) { return operation == FileOperation::Write; });
    StoredSettings::SetInt("music", 0);
    StepFrames(3);
  }
  EXPECT_EQ(TakeFailures().size(), 1u);

  StoredSettings::Flush();
  EXPECT_THAT(Read("stored_settings.json"), HasSubstr("music"));
}

TEST_F(SettingsTest, TheCommandLineOverridesTheDataFolderWhichOverridesTheDefaults) {
  Write("settings.json", R"({"mobile": false, "productName": "From the file"})");

  EXPECT_TRUE(GameSettings::Override("productName=1=1"));
  EXPECT_EQ(GameSettings::Text("productName"), "1=1");
  EXPECT_FALSE(GameSettings::Bool("mobile"));
  EXPECT_NE(GameSettings::Text("appIdentifier"), "");
}

TEST_F(SettingsTest, UnknownNamesAndBadValuesAreNamedAndLeaveTheDefault) {
  Write("settings.json", R"({"mobil": false, "productName": 5, "logLevel": "Loud"})");

  EXPECT_FALSE(GameSettings::Override("mobile=perhaps"));
  EXPECT_TRUE(GameSettings::Bool("mobile"));
  EXPECT_EQ(GameSettings::Text("productName"), "Tallowmere Bingo");
  const LogKind level = GameSettings::Choice<LogKind>("logLevel");
  EXPECT_EQ(EnumName(level), GameSettings::Text("logLevel"));
  EXPECT_THAT(TakeFailures(), UnorderedElementsAre(HasSubstr("\"mobil\""), HasSubstr("\"productName\""),
                                                   HasSubstr("\"mobile\""), HasSubstr("\"logLevel\"")));
}

TEST_F(SettingsTest, NumbersOutOfTheirRangeAreRefusedByNameAlikeFromTheFileAndTheCommandLine) {
  struct Case {
    const char* name;
    const char* value;
    float defaultValue;
  };
  const Case outOfRange[] = {{"SplashTime", "1e308", 2},
                             {"userServerPort", "0", 8081},
                             {"assetServerPort", "65536", 80},
                             {"userServerTimeoutSeconds", "0", 15}};
  Write("settings.json", R"({"SplashTime": 1e308, "userServerPort": 0, "assetServerPort": 65536,
                             "userServerTimeoutSeconds": 0})");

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
  for (const char* wrong : {"SplashTime=abc", "SplashTime=-1", "SplashTime=10.5"}) {
    EXPECT_FALSE(GameSettings::Override(wrong));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("\"SplashTime\""))) << wrong;
  }
  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);

  EXPECT_TRUE(GameSettings::Override("SplashTime=0"));
  EXPECT_TRUE(GameSettings::Override("userServerPort=65535"));
}

}  // namespace

TEST_F(SettingsTest, AShippedEntryThatNoNumberHoldsCostsOnlyThatEntry) {
  const std::filesystem::path original = Folders::Shipped();
  std::string text = Files::Read(original / "settings.json").value_or("");
  const std::string splash = R"("SplashTime": 2.0)";
  ASSERT_NE(text.find(splash), std::string::npos);
  text.replace(text.find(splash), splash.size(), R"("SplashTime": 1e999)");
  const TemporaryFolder shipped;
  ASSERT_FALSE(Files::WriteDurably(shipped.Path() / "settings.json", text));
  Folders::SetShipped(shipped.Path());

  EXPECT_EQ(GameSettings::Float("SplashTime"), 2);
  EXPECT_EQ(GameSettings::Text("productName"), "Tallowmere Bingo");
  EXPECT_TRUE(GameSettings::Override("isOpenLevel=true"));
  EXPECT_TRUE(GameSettings::Bool("isOpenLevel"));
  Folders::SetShipped(original);
  EXPECT_THAT(TakeFailures(), ElementsAre(AllOf(HasSubstr("\"SplashTime\""), HasSubstr("1e999"))));
}

namespace {

/// Values of the kind that `model` shows which lie each side of the setting's edges, and values of other kinds.
std::vector<std::string> SweptValues(std::string_view name, const std::string& model) {
  std::vector<std::string> values{"1e999", "null", "{}"};
  if (const auto range = GameSettings::Range(name)) {
    const bool isWhole = model.find('.') == std::string::npos;
    const double step = isWhole ? 1 : 0.001;
    for (const double edge : {range->first, range->second}) {
      for (const double near : {edge - step, edge, edge + step}) values.push_back(fmt::format("{}", near));
    }
    values.insert(values.end(), {"1.2e29", "-1e18", "\"8\"", "true"});
  } else if (model.starts_with('[')) {
    std::string many = "[";
    for (std::size_t entry = 0; entry <= GameSettings::MostEntries(); ++entry) many += "\"a\",";
    many.back() = ']';
    values.insert(values.end(), {"[\"a\"]", many, "[5]", "\"a\""});
  } else if (model.starts_with('"')) {
    values.insert(values.end(), {"\"a\"", "\"" + std::string(4096, 'a') + "\"", "5", "[]"});
  } else {
    values.insert(values.end(), {"true", "false", "1", "\"true\""});
  }
  return values;
}

/// The setting's present value, read as its kind.
nlohmann::json Current(const std::string& name, const nlohmann::json& model) {
  if (model.is_boolean()) return GameSettings::Bool(name);
  if (model.is_number_integer()) return GameSettings::Int(name);
  if (model.is_number()) return GameSettings::Float(name);
  if (model.is_array()) return GameSettings::TextList(name);
  return GameSettings::Text(name);
}

}  // namespace

/// Every setting that the game ships, given values each side of its rule, alone in the data folder's file beside one
/// good entry: the value is taken, or refused in one line that names it while the good entry stands. The command line
/// is held to the same rules. BINGO_SETTINGS=all tries every value; without it, every third.
TEST_F(SettingsTest, EachEntryIsTakenOrRefusedAloneByItsOwnRule) {
  const std::string shipped = Files::Read(Folders::Shipped() / "settings.json").value_or("");
  const nlohmann::json defaults = nlohmann::json::parse(shipped);
  const char* const wanted = std::getenv("BINGO_SETTINGS");
  const bool isFull = wanted && std::string_view(wanted) == "all";
  constexpr int kSampleStride = 3;
  int settings = 0, tried = 0, refused = 0, failures = 0;
  int index = 0;
  for (const auto& [name, model] : defaults.items()) {
    ++settings;
    // The good entry that must stand beside each bad one.
    const std::string other = name == "productName" ? "supportEmail" : "productName";
    for (const std::string& value : SweptValues(name, model.dump())) {
      if (!isFull && index++ % kSampleStride != 0) continue;
      SCOPED_TRACE(name + " = " + value.substr(0, 40));
      ++tried;
      const int failedBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
      RestartRun();
      Write("settings.json", fmt::format(R"({{"{}": "kept", "{}": {}}})", other, name, value));
      EXPECT_EQ(GameSettings::Text(other), "kept");
      const std::vector<std::string> fromFile = TakeFailures();
      const bool isRefused = !fromFile.empty();
      refused += isRefused;
      if (isRefused) {
        EXPECT_THAT(fromFile, ElementsAre(HasSubstr("\"" + name + "\"")));
        EXPECT_EQ(Current(name, model), model) << "a refused entry leaves the default";
      }
      // The command line takes what the file takes.
      RestartRun();
      const std::string text = model.is_string() && value.starts_with('"') ? value.substr(1, value.size() - 2) : value;
      EXPECT_EQ(GameSettings::Override(name, text), !isRefused || (model.is_string() && !value.starts_with('"')));
      TakeFailures();
      failures += testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failedBefore;
    }
  }
  std::cout << "Settings " << settings << ", values tried " << tried << ", refused " << refused << ", failures "
            << failures << '\n';
}
