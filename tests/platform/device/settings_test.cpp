#include <gmock/gmock.h>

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
  static std::string Read(const std::string& name) { return Files::Read(Folders::Data() / name).value_or(""); }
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
