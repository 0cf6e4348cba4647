/*
 * Takes the game through its start and its end: consent, splash, loading, the map, and the ways of
 * leaving. StartAtConsent stops at the welcome screen, while StartAtMap goes on to the map. Many
 * tests start the game more than once, because a later start finds what the earlier one left in
 * the data folder, and that is how consent, purchases and coins are seen to be kept or forgotten.
 */
#include <gmock/gmock.h>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "framework/config/app_configs.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/scene/frame_time.h"
#include "play/play_test.h"
#include "services/device/sdk_manager.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public PlayTest {
 protected:
  // Fails if the welcome screen does not come, so calling it also checks that consent has not been
  // remembered.
  Driver& StartAtConsent(DriverOptions options = {}) {
    Start(std::move(options)).Wait("WelcomeUI");
    Game().Step(0.5);
    return Game();
  }
};

TEST_F(StartupTest, ReachesTheMapFromLooseFilesAndFromBundlesOnAnyDevice) {
  for (const char* setting : {"isBundleModel=false", "isBundleModel=true", "mobile=false"}) {
    EXPECT_TRUE(StartAtMap({.settings = {setting}}).Has("LevelMapUI")) << setting;
  }
}

TEST_F(StartupTest, NothingLoadsUntilThePlayerAccepts) {
  Driver& game = StartAtConsent();
  game.Step(10);
  EXPECT_EQ(game.Text("LoadingUI/Content/Percent"), "0%");
  EXPECT_FALSE(game.Has("LevelMapUI"));

  for (const auto& [button, title] : {std::pair("Terms", "Terms of Use"), {"privacy", "Privacy Policy"}}) {
    game.Tap(std::string("WelcomeUI/Content/") + button);
    const std::string url = game.TakeOpenedUrls().at(0);
    EXPECT_THAT(Files::Read(url.substr(std::string("file://").size())).value_or(""), testing::HasSubstr(title));
    game.Step(0.2);
  }
  game.Tap("WelcomeUI/Content/Close");
  game.Step();
  EXPECT_TRUE(game.HasQuit());
  // Leaving without accepting must not count as consent, so the next start has to ask again.
  StartAtConsent();
}

TEST_F(StartupTest, AcceptingTwiceLoadsOnceAndIsRemembered) {
  Driver& game = StartAtConsent();
  int finishes = 0;
  MessageManger::AddEvent(this, ProjectMessage::LoadingShowFinish, [&] { ++finishes; });
  game.Tap("WelcomeUI/Content/Accept");
  // No frame is played between the two taps, so the second comes before the game has moved on from
  // the first.
  game.Tap("WelcomeUI/Content/Accept");
  game.Step(8);
  EXPECT_EQ(finishes, 1);

  Start().Wait("LoadingUI");
  EXPECT_FALSE(Game().Has("WelcomeUI"));
}

TEST_F(StartupTest, ASplashTimeOutOfRangeIsRefusedByNameAndTheSplashKeepsItsLength) {
  struct Case {
    const char* file;
    const char* command;
  };
  // An empty string means that this source is not used. The value comes once from the settings
  // file and twice from the command line, as a number far too large or as no number at all.
  for (const auto& [file, command] :
       {Case{R"({"SplashTime": 1e308})", ""}, {"", "SplashTime=abc"}, {"", "SplashTime=1e308"}}) {
    if (*file) {
      ASSERT_FALSE(Files::WriteDurably(DataFolder() / "settings.json", file));
    }
    DriverOptions options;
    if (*command) options.settings.emplace_back(command);
    Start(options).Allow("\"SplashTime\"");
    Game().Wait("WelcomeUI", 5);
    // The welcome screen follows the splash, so its coming at about two seconds shows that the
    // usual length was kept.
    EXPECT_NEAR(FrameTime::Now(), 2, 0.2) << file << command;
    // Otherwise the next case would read this file as well as its own setting.
    fs::remove(DataFolder() / "settings.json");
  }
}

TEST_F(StartupTest, AMapThatCannotOpenIsToldOfAndItsOkLeavesTheGame) {
  Driver& game = Start({.shipped = DamageShipped("CommonAssets/Prefab/UI/LevelMapUI.xml", "<node name=")});
  game.Allow("LevelMapUI");
  game.PassLoading();
  EXPECT_FALSE(game.Has("LevelMapUI"));
  EXPECT_THAT(game.Text("ErrorTip/**/TipInfo"), testing::HasSubstr("map"));
  game.Tap("ErrorTip/**/OK");
  game.Step(1);
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(StartupTest, APlayerWithoutAdvertisementsWaitsLess) {
  const auto loadingSeconds = [this] {
    Start().Wait("LoadingUI");
    const double start = FrameTime::Now();
    Game().WaitGone("LoadingUI");
    return FrameTime::Now() - start;
  };
  // Gets consent out of the way, as the starts that are timed never accept it themselves.
  StartAtMap();
  EXPECT_NEAR(loadingSeconds(), 5.5, 0.2);
  // Set in the running game, so the next start also has to find it saved.
  PlayerGD::w().IsBuyRemoveAd = true;
  EXPECT_NEAR(loadingSeconds(), 1.5, 0.2);
}

TEST_F(StartupTest, EveryWayOfLeavingSavesAtOnce) {
  const std::map<std::string, std::function<void()>> ways = {{"closing the window", [this] { Game().Quit(); }},
                                                             {"quitting", [] { SDKManager::I().QuitGame(); }},
                                                             {"losing the focus", [this] { Game().SetFocus(false); }}};
  for (const auto& [name, leave] : ways) {
    StartAtMap();
    const auto coins = PDM::ChangeCoin(123).B;
    leave();
    // What a power cut would leave once the disk has done what the game handed it so far, no frame later.
    DiskWriter::WaitForAll();
    const TemporaryFolder snapshot;
    // Copied before Stop, so that nothing written while the game closes can make up for a save
    // that came too late.
    fs::copy(DataFolder(), snapshot.Path(), fs::copy_options::recursive);
    StartAtMap({.data = snapshot.Path()});
    EXPECT_EQ(PlayerGD::r().CoinCount, coins) << name;
    Stop();
  }
}

TEST_F(StartupTest, QuittingWritesTheLogFileOut) {
  StartAtMap({.settings = {"mobile=true"}});
  CLoger::LogWarning("last words");
  Game().Allow("last words");
  Game().Quit();
  EXPECT_THAT(Files::Read(DataFolder() / "GameTemp/Log/log.txt").value_or(""), testing::HasSubstr("last words"));
}

TEST_F(StartupTest, TheClearSwitchForgetsConsentAndProgress) {
  StartAtMap();
  const auto coins = PDM::ChangeCoin(123).A;
  // Arriving at the consent screen is half of the test, as the first start had already accepted.
  StartAtConsent({.settings = {"isClearnData=true"}});
  EXPECT_EQ(PlayerGD::r().CoinCount, coins);
}

TEST_F(StartupTest, TheServerPlaceChoosesHostAndPort) {
  for (const auto& [place, host, port] : {std::tuple("Remote", "far", 80), {"LocalStab", "near", 10080}}) {
    // Both hosts are set in either case and no port is, so the place alone has to choose the pair.
    Start({.settings = {"remoteAssetServer=far", "localAssetServer=near", std::string("serverPlace=") + place}})
        .Step(0.5);
    EXPECT_EQ(AppConfigs::I().ResServerIp, host);
    EXPECT_EQ(AppConfigs::I().ResServerPort, port);
  }
}

}  // namespace
