/*
 * Plays the ways to earn coins and gems outside a round: a friend's code, a promoted app and
 * videos, and also the report of a purchase and an interstitial ad. The tests about rewards read
 * the balance from PlayerGD, act through the driver and compare the difference. FakeUserService
 * answers in the place of the user service; its Settings() must be passed to the start that is to
 * reach it, and its Requests() show what the game sent. Answers arrive only while the game steps,
 * so AwaitAnswers comes before their results are read.
 */
#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "framework/screens/ui_manager.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/device/application.h"
#include "platform/device/game_settings.h"
#include "platform/net/http.h"
#include "play/play_test.h"
#include "services/ads/ads_manager.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"
#include "support/fake_user_service.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Earning : public PlayTest {
 protected:
  // Lets the requests of the start finish before the dialog is opened, so that they do not mix
  // with what a test does next.
  void StartAtDialog(std::vector<std::string> settings = {}) {
    StartAtMap({.settings = std::move(settings)}).Allow("AnalyseManager");
    Game().Step(3);
    AwaitAnswers();
    Game().Tap("AdEarn");
    Game().Step(1);
  }

  // Steps frame by frame until no request is under way, and returns at once if there is none.
  void AwaitAnswers() {
    while (Http::IsBusy()) Game().Step();
  }

  void Submit(const std::string& code) {
    Game().Tap("FriendsCodes");
    Game().PressKey(Key::End);
    // The box holds six characters, so twelve presses from its end empty it whatever it held.
    for (int i = 0; i < 12; ++i) Game().PressKey(Key::Backspace);
    Game().Type(code);
    Game().Tap("SubmitFriendsCode");
    AwaitAnswers();
    Game().Step(2);
  }

  // Closes the ad only after it shows that the reward is earned, so the video counts as watched to
  // its end.
  void WatchInFull(const std::string& button) {
    Game().Tap(button);
    Game().Wait("AdCard/Earned");
    Game().Tap("AdCard/Close");
    Game().Step(3);
  }
};

TEST_F(Earning, AFriendsCodePaysOnceAndOnlyWhenTheServiceTakesIt) {
  FakeUserService service;
  service.Misbehave("NOBODY", {.status = 500});
  // Picks out the requests that carry a code, since the service receives others too.
  const auto sentCodes = [&] {
    std::vector<std::string> bodies;
    for (const auto& request : service.Requests()) {
      if (request.body.find("SetInviter") != std::string::npos) bodies.push_back(request.body);
    }
    return bodies;
  };
  StartAtDialog(service.Settings());
  EXPECT_FALSE(Game().Has("Invite/Thanks")) << "the thanks lies under the part that asks for a code";
  Game().Tap("CopySelfCode");
  EXPECT_EQ(Application::ClipboardText(), "PLAY42");

  const std::int64_t gems = PlayerGD::r().DiamonCount;
  // Three kinds of refusal: a code that is too short, the player's own code, and one that the
  // service answers with status 500. Only the last is sent, as the list of sent codes below shows.
  for (const char* refused : {"SHORT", "PLAY42", "NOBODY"}) {
    Submit(refused);
    EXPECT_EQ(Game().Text("FriendInvitePart/Refusal"), "Input code error!") << "still there to read: " << refused;
  }
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems);
  Game().Tap("FriendsCodes");
  Game().Type("S");
  EXPECT_EQ(Game().Text("FriendsCodes/Text"), "NOBODY") << "the box holds the six characters that it asks for";
  Game().PressKey(Key::Backspace);
  EXPECT_FALSE(Game().Has("FriendInvitePart/Refusal")) << "the refusal goes with the code it was for";
  // The spaces around the code are not part of what is sent: the body has FRIEND directly between
  // its quotes, which are escaped because they lie in a JSON string.
  Submit(" FRIEND ");
  EXPECT_THAT(sentCodes(), ElementsAre(HasSubstr("NOBODY"), HasSubstr(R"(\"FRIEND\")")));
  EXPECT_FALSE(Game().Has("FriendInvitePart"));
  EXPECT_TRUE(Game().Has("Invite/Thanks"));

  StartAtDialog();
  // Looked up after a restart without the service, so the reward and the used invitation must both
  // have been saved.
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 15);
  EXPECT_FALSE(Game().Has("FriendInvitePart"));
  EXPECT_TRUE(Game().Has("Invite/Thanks"));
}

TEST_F(Earning, APurchaseIsReportedToTheService) {
  FakeUserService service;
  StartAtDialog(service.Settings());
  Game().Allow("googleIap");
  InAppPurchManager::I().Purch(IAPDefine::Rocket(), {});
  Game().Step(1);
  Game().Tap("BillingDialog/Confirm");
  Game().Step(1);
  AwaitAnswers();
  const auto report =
      HasSubstr(R"("Key":"IAP","Value":"{\"GoodsId\":\"com.korvessa.corvellian.rocket\",\"Price\":99}")");
  EXPECT_THAT(service.Requests(), testing::Contains(testing::Field(&TestServer::Request::body, report)).Times(1));
}

TEST_F(Earning, APromotedAppPaysOnComingBackFromItsPage) {
  // Of the two apps "a" is already installed, so App0 is not shown and App1, for "b", is the one
  // on offer.
  StartAtDialog({R"(promotedApps=["a","b"])", R"(promotedAppLinks=["https://a.test/","https://b.test/"])",
                 R"(installedApps=["a"])"});
  const std::int64_t coins = PlayerGD::r().CoinCount;
  EXPECT_FALSE(Game().Has("App0") || Game().Has("App2") || Game().Has("NoInstall"));

  Game().Tap("App1");
  Game().Step(1);
  // Has "b" installed while the game runs, as if the player had done it from the page.
  GameSettings::Override("installedApps", R"(["a","b"])");
  Game().Tap("App1");
  Game().Step(1);
  EXPECT_THAT(Game().TakeOpenedUrls(), ElementsAre("https://b.test/", "https://b.test/"));
  // Both taps open the page, yet the coins rise by 1000 in all.
  EXPECT_EQ(PlayerGD::r().CoinCount, coins + 1000);
  EXPECT_TRUE(Game().Has("NoInstall"));
}

TEST_F(Earning, AVideoPaysAfterItsDialogHasGone) {
  StartAtDialog();
  const std::int64_t gems = PlayerGD::r().DiamonCount;
  Game().Tap("Watch");
  // Closes the dialog while its video still plays, so the reward has to be paid without the screen
  // that asked for it.
  UIManager::I().Close(UIManager::I().NowUI(), /*isDestroy=*/true);
  ASSERT_FALSE(Game().Has("AdEarnUI"));
  Game().Step(12);
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 3);
}

TEST_F(Earning, TheVideoButtonsPayTheirRewardsAndComeBack) {
  StartAtMap().Step(3);
  Assets::AddTestContent();
  Assets::Load<LayoutTemplate>("Tests/VideoButtons")->Instantiate(UIManager::UIRoot());
  Game().Step(1);
  const std::int64_t coins = PlayerGD::r().CoinCount;
  const std::int64_t gems = PlayerGD::r().DiamonCount;
  // Each button is used twice, in mixed order, so it must become ready again after a video. The
  // 400 coins and the 14 gems below are the sums of two views each.
  for (const char* button : {"ForGems/Button", "ForCoins/Button", "ForCoins/Button", "ForGems/Button"})
    WatchInFull(button);
  EXPECT_EQ(PlayerGD::r().CoinCount, coins + 400);
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 14);
}

TEST_F(Earning, AnInterstitialTakesAllPressesUntilItIsClosed) {
  StartAtMap().Step(3);
  AdsSuperManager::I().ShowInterAd({});
  // The press is aimed at the dialog's button, and the ad's mask takes it. After the ad is closed
  // the same press opens the dialog.
  EXPECT_EQ(Game().Tap("AdEarn"), "Ads/Mask");
  Game().Step(1);
  Game().Tap("AdCard/Close");
  Game().WaitGone("AdCard", 1);
  Game().Tap("AdEarn");
  Game().Wait("AdEarnUI", 1);
}

}  // namespace
