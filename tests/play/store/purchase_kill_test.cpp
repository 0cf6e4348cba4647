// Purchases that the game is killed in the middle of, on the desktop store: the next starts grant each order once, or
// refund it, and tell the player once.
#include <csignal>
#include <functional>

#include "platform/device/files.h"
#include "play/lobby/lobby_test.h"
#include "round_screen/round/round_screen.h"
#include "shell/desktop/desktop_billing.h"

namespace {

constexpr std::string_view kRefunded =
    "The round had ended before the store confirmed your purchase, so it has been refunded.";
constexpr std::string_view kThanks = "Thank you for your purchase!";
constexpr int kPackGems = 1000;
// The thousand kept orders are of this pack, so they come to 1000 * 100 = 100,000 gems.
constexpr int kSmallPackGems = 100;
constexpr int kManyOrders = 1000;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the name
// ends so.
class PurchaseKillDeathTest : public LobbyTest {
 protected:
  // Settles before returning, because orders left from an earlier run are granted or refunded, and
  // told, soon after a start.
  void OpenMap(const std::vector<std::string>& settings = {}) {
    StartAtMap({.settings = settings}).Allow("googleIap");
    Game().Step(kSettleSeconds);
  }

  /// What the map shows over it: the text of a notice or of a message, or "".
  std::string Shown() {
    // Looks for the notice of a reward first and for a message second, so with both on show the
    // notice is returned.
    for (const char* text : {"TipManagerUI/RewadTip/**/TipText", "TipManagerUI/ErrorTip/**/TipInfo"}) {
      if (Game().Has(text)) return Game().Text(text);
    }
    return "";
  }

  void BuyGems() {
    for (const char* button : {"TopBar/Diamond", "BuyNow"}) {
      Game().Tap(button);
      Game().Step(1);
    }
  }

  /// The end of a round, with the extra balls on offer.
  void OfferExtraBalls() {
    StartRound({.targets = {0}});
    SkipToEndState();
    TapBar("AddBall");
    Game().Step(0.6);
  }

  // Returns 0.2 seconds after the confirmation, so with the slow store's delay of 5 seconds the
  // order is still unanswered.
  void BuyExtraBalls() {
    OfferExtraBalls();
    Game().Tap("BuyAddBall/**/Buy");
    Game().Step(0.8);
    Game().Tap("BillingDialog/Confirm");
    Game().Step(0.2);
  }

  // SIGKILL cannot be caught, so no destructor and no saving at exit runs, and the next start
  // finds only what was already on disk. The abort is there for the compiler, as raise may return
  // by its type.
  [[noreturn]] static void Die() {
    std::raise(SIGKILL);
    std::abort();
  }
};

TEST_F(PurchaseKillDeathTest, EveryOrderIsChargedAndGrantedOnceOrRefundedAndToldOnceAcrossRestarts) {
  const std::string slowStore = "billingDelaySeconds=5";
  const std::filesystem::path orders = DataFolder() / DesktopBilling::kOrdersFile;
  /// The store says why it took no order.
  const auto confirmOnFailingDisk = [&](FileOperation failing, const std::string& reason) {
    // Fails one kind of step, and only on the orders file, so the rest of the game's files work as
    // usual. It lasts until the end of this lambda.
    const FileFaults fault(
        [&](FileOperation step, const std::filesystem::path& file) { return step == failing && file == orders; });
    BuyGems();
    Game().Tap("BillingDialog/Confirm");
    Game().Step(1);
    // This runs in the child process, where a failed expectation would not reach the parent.
    // Leaving with code 1 does, because the parent accepts nothing but death by SIGKILL.
    if (Shown() != "The store could not record your order (" + reason + "). You have not been charged.") std::exit(1);
  };
  const struct {
    const char* what;
    std::vector<std::string> settings;  ///< Of the run that is killed.
    std::function<void()> act;          ///< In that run; it is then killed.
    int gems;                           ///< Granted over the next starts.
    std::string shown;                  ///< Over the map at the first of them; nothing at the second.
  } cases[]{
      {"a gem pack confirmed, then killed at once",
       {},
       [&] { BuyGems(), Game().Tap("BillingDialog/Confirm"); },
       kPackGems,
       std::string(kThanks)},
      {"extra balls confirmed, then killed before a slow store answered",
       {slowStore},
       [&] { BuyExtraBalls(); },
       0,
       std::string(kRefunded)},
      {"the offer's Buy tapped three times fast, with a slow store",
       {slowStore},
       [&] {
         OfferExtraBalls();
         for (int tap = 0; tap < 3; ++tap) Game().Tap("BuyAddBall/**/Buy");
         Game().Step(1);
         // The dialog is open but nothing is confirmed, so the next starts have nothing to grant,
         // refund or tell.
         if (!Game().Has("BillingDialog/Confirm")) std::exit(1);
       },
       0,
       ""},
      {"a store that never answers while the round is to end",
       {"billingDelaySeconds=1000"},
       [&] {
         // The store's answer takes 1000 seconds and the wait for the round to close is at most
         // 60, so the round is over with the order still open.
         BuyExtraBalls();
         Game().WaitGone("BillingDialog");
         Game().Tap("BuyAddBall/**/NoBuy");
         Game().WaitGone("BuyAddBall");
         TapBar("EndGameButton");
         // Its last countdown, and then the way out.
         Game().WaitUntil(
             "the round to close", [] { return !VesperQuillContentCtrl::Me(); }, 60);
       },
       0,
       std::string(kRefunded)},
      {"a folder in the place of the store's orders",
       {slowStore},
       [&] {
         // With folders at both paths neither can be written as a file. The store has to move each
         // aside under a name ending in .damaged, and still take the order.
         std::filesystem::create_directories(orders / "inside");
         std::filesystem::create_directories(orders.string() + ".tmp");
         BuyGems();
         Game().Tap("BillingDialog/Confirm");
         Game().Step(0.2);
         if (!std::filesystem::is_directory(orders.string() + ".damaged")) std::exit(1);
         if (!std::filesystem::is_directory(orders.string() + ".tmp.damaged")) std::exit(1);
       },
       kPackGems,
       std::string(kThanks)},
      {"a full disk as the player confirms",
       {slowStore},
       [&] { confirmOnFailingDisk(FileOperation::Write, "No space left on device"); },
       0,
       ""},
      {"a disk that cannot be written as the player confirms",
       {slowStore},
       [&] { confirmOnFailingDisk(FileOperation::Open, "Input/output error"); },
       0,
       ""},
      {"a thousand orders that the store kept",
       {},
       [&] {
         std::vector<GoogleOrder> kept;
         for (int i = 0; i < kManyOrders; ++i) {
           // The orders differ only in their ids, so each must be counted for itself although all
           // are for the same pack.
           kept.push_back({.sku = "com.korvessa.corvellian.100chips", .orderId = "DESK-" + std::to_string(i)});
         }
         if (Files::WriteDurably(orders, JsonHelper::ToJson(kept))) std::exit(1);
       },
       kManyOrders * kSmallPackGems,
       std::string(kThanks)},
  };
  for (const auto& [what, settings, act, gems, shown] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(orders);
    std::filesystem::remove_all(orders.string() + ".damaged");
    // A run without a kill comes first, to read the balance in a settled state. It also clears the
    // flag, so that a later true can only come from this case, and it is stopped before the child
    // opens the same data folder.
    OpenMap();
    const std::int64_t before = Gems();
    PlayerGD::w().IsBuyRemoveAd = false;
    Stop();
    // The part in parentheses runs in a child process. Nothing that it changes in memory comes
    // back, so the starts below learn of it only through the files.
    ASSERT_EXIT((OpenMap(settings), act(), Die()), testing::KilledBySignal(SIGKILL), "");

    // The first start must settle the order and say so. The second must find the same balance and
    // stay silent, which shows that nothing is granted or told twice.
    for (const bool isFirst : {true, false}) {
      SCOPED_TRACE(isFirst ? "the first start after" : "the second");
      OpenMap();
      EXPECT_EQ(Gems(), before + gems);
      EXPECT_EQ(Shown(), isFirst ? shown : "");
      // True only for the thousand orders, whose 100,000 gems are above the 1000 of a single pack.
      if (isFirst && gems > kPackGems) {
        // One notice of their sum.
        EXPECT_EQ(Game().Text("RewadTip/**/ToolItem/Value"), "100,000");
        Game().Tap("RewadTip/Content/Ok");
        Game().WaitGone("RewadTip", 5);
        Game().Step(1);
        EXPECT_EQ(Shown(), "");
      }
      EXPECT_TRUE(DesktopBilling::Unacknowledged().empty());
      EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd && gems == 0) << "nothing was delivered, so nothing was granted";
      Stop();
    }
  }
}

}  // namespace
