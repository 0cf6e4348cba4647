/*
 * Tests the ad manager and the offer wall against fake kits that do no more than a test tells
 * them. The manager asks the kit for ads and covers the screen with a mask while an interstitial
 * is on its way or showing; the test then fires the stored ad events to end it. The offer wall
 * fetches a number from a local server and decides whether this installation connects. Kits have
 * to be in place before the manager or controller starts, since both find them through AdKits.
 */
#include <gmock/gmock.h>

#include "data/player/player_game_data.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "platform/layout/component_table.h"
#include "platform/net/http.h"
#include "services/ads/ad_kits.h"
#include "services/ads/ads_manager.h"
#include "services/ads/offerwall.h"
#include "support/account_test.h"
#include "support/test_server.h"

namespace {

using testing::ElementsAre;

/// Its ads load at once, and report what a test makes them report.
struct FakeAdKit : AdKit {
  struct FakeAd : Ad {
    FakeAd(FakeAdKit& kit, AdEvents events) : kit(kit), events(std::move(events)) {}
    // Loading finishes inside the call, with success or failure set by hasFill.
    void Load() override { isLoaded = kit.hasFill; }
    bool IsLoaded() const override { return isLoaded && !kit.hasExpired; }
    // An ad is spent once shown. Its events are copied to the kit, so a test can fire them later,
    // even if the ad object has gone.
    void Show() override {
      isLoaded = false;
      kit.showing = events;
    }

    FakeAdKit& kit;
    AdEvents events;
    bool isLoaded = false;
  };

  // Keeps the callback and does not run it, so the test decides when the kit is ready.
  void Start(Callback<> onReady) override { ready = onReady; }
  std::unique_ptr<Ad> CreateAd(AdFormat, const std::string&, AdEvents events) override {
    ++requests;
    return std::make_unique<FakeAd>(*this, std::move(events));
  }

  Callback<> ready;
  std::optional<AdEvents> showing;
  bool hasFill = true;
  bool hasExpired = false;
  int requests = 0;
};

class Ads : public AccountTest {
 protected:
  /// Leaves out of the count the two requests that the kit's start makes.
  void StartAds() {
    AdKits::I().ads = kit_;
    ComponentTable::Current().Add<AdsSuperManager>("AdsSuperManager");
    mask_ = Build(R"(<node name="Ads"><AdsSuperManager maskImage="Mask"/><node name="Mask"/></node>)")->Require("Mask");
    AdsSuperManager::I().Init();
    // The second Init must change nothing. If it started the kit's work again, the request count
    // below would not be 2.
    AdsSuperManager::I().Init();
    kit_->ready();
    // Checks the count and sets it to 0 in one step, so that tests count only their own requests.
    ASSERT_EQ(std::exchange(kit_->requests, 0), 2);
  }

  void Show() {
    AdsSuperManager::I().ShowInterAd([this] { steps_.push_back("will"); }, [this] { steps_.push_back("end"); });
  }

  std::shared_ptr<FakeAdKit> kit_ = std::make_shared<FakeAdKit>();
  Handle<Node> mask_;
  std::vector<std::string> steps_;
};

TEST_F(Ads, AnInterstitialGivesInputBackHoweverItEnds) {
  StartAds();
  // Both ways of ending an ad run through the same checks, chosen by pointer to member.
  for (Callback<> AdEvents::*ending : {&AdEvents::closed, &AdEvents::failedToShow}) {
    Show();
    EXPECT_THAT(steps_, ElementsAre("will"));
    // The ad comes up after a short delay, so right after the call only the first callback has
    // run.
    EXPECT_FALSE(kit_->showing);
    // Nothing has reported an end yet, so the mask must stay however long the ad takes.
    StepSeconds(3);
    EXPECT_TRUE(mask_->IsActive());

    (std::exchange(kit_->showing, {}).value().*ending)();
    EXPECT_FALSE(mask_->IsActive());
    StepSeconds(0.3f);
    EXPECT_THAT(std::exchange(steps_, {}), ElementsAre("will", "end"));
    // A pause follows each interstitial: showing is still refused 0.3 seconds after the end and
    // allowed again at 2.3.
    EXPECT_FALSE(AdsSuperManager::I().CanShow());
    StepSeconds(2);
    EXPECT_TRUE(AdsSuperManager::I().CanShow());
  }

  Show();
  // The ad was loaded when Show was called but is no longer when the delay is over. The caller
  // must still get its end callback and the mask must go.
  kit_->hasExpired = true;
  StepSeconds(0.5f);
  EXPECT_FALSE(mask_->IsActive());
  EXPECT_THAT(steps_, ElementsAre("will", "end"));
}

TEST_F(Ads, WithoutAnAdTheCallerGoesOnAtOnceAndOneIsRequested) {
  // Set before the start, so that the first loads fail as well.
  kit_->hasFill = false;
  StartAds();
  Show();
  EXPECT_THAT(steps_, ElementsAre("will", "end"));
  EXPECT_FALSE(mask_->IsActive());
  EXPECT_EQ(kit_->requests, 1);

  // With ads closed, neither load call may reach the kit, so the count stays at 1.
  AppConfigs::I().IsCloseAds = true;
  AdsSuperManager::I().LoadInterAd();
  AdsSuperManager::I().LoadVideoAD();
  EXPECT_EQ(kit_->requests, 1);
}

TEST_F(Ads, APurchaseEndsInterstitialsButNotVideos) {
  StartAds();
  PlayerGD::w().IsBuyRemoveAd = true;
  Show();
  EXPECT_THAT(steps_, ElementsAre("will", "end"));
  StepSeconds(1);
  EXPECT_FALSE(kit_->showing);
  // After the purchase no replacement interstitial is requested either.
  EXPECT_EQ(kit_->requests, 0);

  int rewards = 0;
  AdsSuperManager::I().PlayVideoAD([&](bool isEarned) { rewards += isEarned; });
  // Loading while a video is showing must not disturb the reward still to come from it.
  AdsSuperManager::I().LoadVideoAD();
  kit_->showing.value().rewardEarned();
  // A kit may report the reward twice, but the caller is paid once.
  kit_->showing.value().rewardEarned();
  StepSeconds(1);
  EXPECT_EQ(rewards, 1);
}

struct FakeOfferwall : OfferwallKit {
  void Connect(const std::string&, const Flags& given) override { connections.push_back(given); }
  // Counts as connected from the first Connect call.
  bool IsConnected() const override { return !connections.empty(); }
  void SetPrivacy(const OfferwallPrivacy& given) override { privacy = given; }
  std::string Version() const override { return "1"; }

  std::vector<Flags> connections;
  std::optional<OfferwallPrivacy> privacy;
};

TEST_F(Ads, TheOfferWallIsDrawnForOncePerInstallation) {
  // The number is a threshold for the draw: 0 lets every installation in and 101 none. Trailing
  // white space is accepted, and a huge number must not overflow into a yes. Text that is no
  // number, or an error status whatever its body, connects.
  const std::pair<TestServer::Reply, bool> cases[] = {
      {{.body = "0"}, true},
      {{.body = "101\n"}, false},
      {{.body = "2000000000"}, false},
      {{.body = "all"}, true},
      {{.body = "101", .status = 500}, true},
  };
  for (const auto& [reply, connects] : cases) {
    SCOPED_TRACE(reply.body);
    TestServer server;
    server.Serve("/share.txt", reply);
    // Forgetting the stored draw makes each case a new installation.
    StoredSettings::Remove(OfferwallController::key);
    // The second run follows a Restart and must repeat the first answer from the store, which is
    // why one request serves both.
    for (int run = 0; run < 2; ++run) {
      const auto kit = std::make_shared<FakeOfferwall>();
      AdKits::I().offerwall = kit;
      GameSettings::Override("offerwallUrl", server.Url("/share.txt"));
      OfferwallController::I().StartConnect();
      while (Http::IsBusy()) StepFrames();

      // The expected list has one entry or none, and the kit is new in each run, so a second
      // Connect would show up here.
      EXPECT_EQ(kit->connections, std::vector(connects ? 1 : 0, OfferwallKit::Flags{{"Connect", "test"}}));
      // An unset privacy compares unequal to any value, so this also checks that nothing is set
      // when the wall stays off.
      EXPECT_EQ(kit->privacy == (OfferwallPrivacy{true, "1", true, "1YYY"}), connects);
      Restart();
    }
    EXPECT_EQ(server.Requests().size(), 1u);
  }
}

}  // namespace
