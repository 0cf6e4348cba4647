// A purchase that the game is killed in the middle of: the store keeps it, and the next start grants it once.
#include <csignal>

#include "play/lobby/lobby_test.h"
#include "shell/desktop/desktop_billing.h"

namespace {

class PurchaseKillDeathTest : public LobbyTest {
 protected:
  void OpenMap() {
    StartAtMap().Allow("googleIap");
    Game().Step(kSettleSeconds);
  }

  [[noreturn]] void ConfirmAndDie() {
    OpenMap();
    for (const char* button : {"TopBar/Diamond", "BuyNow"}) {
      Game().Tap(button);
      Game().Step(1);
    }
    // The store has charged, and its answer waits for the next frame.
    Game().Tap("BillingDialog/Confirm");
    std::raise(SIGKILL);
    std::abort();
  }
};

TEST_F(PurchaseKillDeathTest, APurchaseCutShortIsGrantedAndShownOnceAtTheNextStarts) {
  OpenMap();
  const std::int64_t gems = Gems();
  Stop();
  ASSERT_EXIT(ConfirmAndDie(), testing::KilledBySignal(SIGKILL), "");

  for (const bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "the first start after" : "the second");
    OpenMap();
    EXPECT_EQ(Gems(), gems + 1000);
    EXPECT_EQ(GemsShown(), "1,100");
    ASSERT_EQ(Game().Has("TipManagerUI/**/TipText"), isNew);
    if (isNew) {
      EXPECT_EQ(Game().Text("TipManagerUI/**/TipText"), "Thank you for your purchase!");
    }
    EXPECT_TRUE(DesktopBilling::Unacknowledged().empty());
  }
}

}  // namespace
