/*
 * Drives the bridge between the game and the device, and the scheduling of notifications that
 * relies on stored data. Answers come in as JSON, either straight through AndroidToGame or through
 * Plugin::Answer, and are routed by tag. The tests with a phone get an initialized bridge from
 * their fixture, while the one without installs its own device and settings before Init.
 */
#include <gmock/gmock.h>

#include "data/player/player_options.h"
#include "platform/device/application.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "services/device/notification_manager.h"
#include "services/device/stored_list.h"
#include "services/device_test.h"

namespace {

using testing::ElementsAre;
using BridgeTest = DeviceTest;
using BridgeWithoutPhoneTest = FrameworkTest;

TEST_F(BridgeTest, DeliversAnAnswerToTheLastHandlerOfItsTag) {
  SDKManager& bridge = SDKManager::I();
  std::vector<std::string> answers;
  bridge.AddEvent("shop", [&](int, const std::string&) { answers.push_back("replaced"); });
  bridge.AddEvent("shop", [&](int code, const std::string& data) { answers.push_back(std::to_string(code) + data); });
  // An empty handler leaves the second one in place, as the answers below still reach it.
  bridge.AddEvent("shop", {});

  // Only the last message bears the tag; its missing code and data count as 0 and empty text,
  // which gives "0".
  for (const char* json : {"", "{}", R"({"tag":"other","code":1})", R"({"tag":"shop"})"}) bridge.AndroidToGame(json);
  bridge.AndroidToGame(R"({"tag":"shop",)");
  EXPECT_EQ(TakeFailures().size(), 1u);
  Plugin::Answer("shop", 2, R"({"a":"b"})");
  // The plugin's answer waits for a frame, unlike the direct calls above.
  EXPECT_THAT(answers, ElementsAre("0"));
  StepFrames(2);
  EXPECT_THAT(answers, ElementsAre("0", R"(2{"a":"b"})"));

  bridge.RemoveEvent("shop");
  bridge.AndroidToGame(R"({"tag":"shop"})");
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(BridgeTest, TheDeviceIdIsHashedAndKept) {
  EXPECT_THAT(SDKManager::I().GetDeviceUniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
  StoredSettings::SetText("deviceUniqueIdentifier_121212", "earlier");
  EXPECT_EQ(SDKManager::I().GetDeviceUniqueId(), "earlier");
}

TEST_F(BridgeTest, AMailsSubjectCannotAddFields) {
  std::string opened;
  Application::OnOpenUrl().Add([&](const std::string& url) { opened = url; });
  SDKManager::I().SendEmail("help@example.org", "A&cc=b [1]", "");
  EXPECT_EQ(opened, "mailto:help@example.org?subject=A%26cc%3Db%20%5B1%5D&body=");
}

TEST_F(BridgeWithoutPhoneTest, CallsGiveTheirDefaults) {
  const auto device = std::make_shared<FakeDevice>();
  // The device does have the app, so the false below comes from the bridge and not from the fake.
  device->apps = {"app"};
  Plugins::Install<DevicePlugin>(device);
  GameSettings::Override("mobile=false");
  SDKManager& bridge = SDKManager::I();
  bridge.Init();

  bridge.TakePhoto(2, "photo.jpg", {});
  bridge.GetDeviceUniqueId();
  EXPECT_FALSE(bridge.IsInstallApp("app"));
  EXPECT_EQ(device->photoFile, "");
  EXPECT_FALSE(StoredSettings::Has("deviceUniqueIdentifier_121212"));
}

TEST_F(BridgeTest, ANotificationIsNotScheduledTwiceForAboutTheSameMoment) {
  // The first was due an hour ago, the second is due in 65 seconds. Asking for 72 is 7 seconds off
  // and refused, 76 is 11 off and accepted, and another type does not collide at all.
  const std::vector<NotifiItem> stored = {{"fired", DateTime::Now().AddHours(-2), 3600, 1},
                                          {"due", DateTime::Now(), 65, 1}};
  StoredList::Save(NotificationManger::notifiDatakey, stored);
  const auto ask = [](int seconds, int type) { return NotificationManger::I().Notification("", "", seconds, type); };

  EXPECT_FALSE(ask(72, 1));
  EXPECT_TRUE(ask(76, 1));
  EXPECT_TRUE(ask(72, 2));
  EXPECT_FALSE(ask(0, 2));
  // The asks drop the entry that has fired, and the accepted ones add none to the list here.
  EXPECT_THAT(*StoredList::Load<NotifiItem>(NotificationManger::notifiDatakey),
              ElementsAre(testing::Field(&NotifiItem::id, "due")));

  NotificationManger::I().RemoveAllNotifiCation();
  // The same ask was refused above, so the removal has also emptied the stored list.
  EXPECT_TRUE(ask(72, 1));
  PlayerGOD::w().CanNotifications = false;
  EXPECT_FALSE(ask(72, 1));
}

}  // namespace
