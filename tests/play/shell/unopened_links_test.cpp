// A link that no browser or mail program takes is shown to the player as an address to reach by hand.
#include <string>

#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "defs/screens.h"
#include "framework/screens/ui_manager.h"
#include "platform/device/application.h"
#include "play/play_test.h"
#include "round_engine/config/game_config.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The tests start a game first and only then call RefuseLinks, because the handler is added for
// the running Game(). The last test leaves it out and so sees the ordinary outcome.
class UnopenedLinksTest : public PlayTest {
 protected:
  /// Has every address go unopened, as on a computer without a browser or a mail program.
  void RefuseLinks() {
    Application::OnOpenUrl().Add(&Game(), [](const std::string& url) { Application::ReportUnopenedUrl(url); });
  }

  // Waits for the text to exist and gives the message a second more before reading it. An earlier
  // message has to be gone first, or its text would be read in place of the new one.
  std::string Message() {
    Game().Wait("ErrorTip/Content/TipInfo");
    Game().Step(1);
    return Game().Text("ErrorTip/Content/TipInfo");
  }
};

TEST_F(UnopenedLinksTest, SupportShowsTheMailAddressAndAPageShowsItsAddress) {
  Driver& game = StartAtMap({.settings = {"supportEmail=help@tallowmere.example"}});
  RefuseLinks();
  game.Tap("TopBar/**/Set");
  game.Step(1);
  game.Tap("GameSetUI/**/Support");
  // The message carries the bare address for the player to type, without the word "subject" from
  // the rest of a mail link.
  EXPECT_THAT(Message(), AllOf(HasSubstr("mail"), HasSubstr("help@tallowmere.example"), Not(HasSubstr("subject"))));
  game.Tap("ErrorTip/**/OK");
  game.WaitGone("ErrorTip");

  Application::OpenUrl("https://tallowmere.example/terms");
  EXPECT_THAT(Message(), AllOf(HasSubstr("browser"), HasSubstr("https://tallowmere.example/terms")));
}

TEST_F(UnopenedLinksTest, SupportWithoutAnAddressShowsWhereTheHelpPageIs) {
  Driver& game = StartAtMap();
  RefuseLinks();
  game.Tap("TopBar/**/Set");
  game.Step(1);
  game.Tap("GameSetUI/**/Support");
  EXPECT_THAT(Message(), AllOf(HasSubstr("browser"), HasSubstr("help.html")));
}

TEST_F(UnopenedLinksTest, ARatingWhosePageNoBrowserOpenedIsThankedOnceTheAddressIsRead) {
  Driver& game = StartAtMap();
  RefuseLinks();
  UIManager::I().OpenUI(UITypeDefine::I().GameRateUI);
  game.Wait("RateGameUI/**/Yes");
  // Read before the tap, so that the balance can be compared twice: unchanged while the message is
  // up, and higher by the reward once its OK is pressed.
  const std::int64_t coins = PlayerGD::r().CoinCount;
  game.Tap("RateGameUI/**/Yes");
  EXPECT_THAT(Message(), HasSubstr("thanks.html"));
  EXPECT_TRUE(game.Has("RateGameUI"));
  EXPECT_EQ(PlayerGD::r().CoinCount, coins);

  game.Tap("ErrorTip/**/OK");
  game.WaitGone("RateGameUI");
  EXPECT_EQ(PlayerGD::r().CoinCount, coins + GameConfig::RateGameReward);
}

TEST_F(UnopenedLinksTest, TheConsentsPagesShowTheirAddressesOverIt) {
  Driver& game = Start();
  game.Wait("WelcomeUI");
  RefuseLinks();
  game.Tap("WelcomeUI/Content/Terms");
  EXPECT_THAT(Message(), HasSubstr("terms.html"));
  // Tap returns the path of what took the press, so this shows that the message lies above the
  // consent and not under it.
  EXPECT_THAT(game.Tap("ErrorTip/**/OK"), HasSubstr("ErrorTip"));
  game.WaitGone("ErrorTip");
  EXPECT_TRUE(game.Has("WelcomeUI"));

  // The back key answers the message as its Ok does, and then the consent as its close button does.
  game.Tap("WelcomeUI/Content/privacy");
  EXPECT_THAT(Message(), HasSubstr("privacy.html"));
  game.PressKey(Key::Back);
  game.Step(1);
  EXPECT_FALSE(game.Has("ErrorTip"));
  EXPECT_TRUE(game.Has("WelcomeUI"));
  // One press of the back key may close only the topmost screen; the second press is the one that
  // quits.
  EXPECT_FALSE(game.HasQuit());
  game.PressKey(Key::Back);
  game.Step(1);
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(UnopenedLinksTest, AnOpenedLinkShowsNothing) {
  Driver& game = StartAtMap();
  game.Tap("TopBar/**/Set");
  game.Step(1);
  game.Tap("GameSetUI/**/Support");
  game.Step(2);
  EXPECT_FALSE(game.Has("ErrorTip"));
  // The one recorded address proves that the tap did reach Support, so the absence of a message
  // means something.
  EXPECT_EQ(game.TakeOpenedUrls().size(), 1u);
}

}  // namespace
