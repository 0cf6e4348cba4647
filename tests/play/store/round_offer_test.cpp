/*
 * Cancels a purchase and then confirms the same offer, to show that cancelling leaves it open to
 * buy; the end button going away marks the success.
 */
#include "play/round/round_play_test.h"

namespace {

using RoundPurchase = RoundPlayTest;

TEST_F(RoundPurchase, AnOfferCanStillBeBoughtAfterACancelledPurchase) {
  StartRound({.targets = {0}});
  Game().Allow("googleIap");
  SkipToEndState();
  TapBar("AddBall");
  for (const char* button :
       {"BuyAddBall/**/Buy", "BillingDialog/Cancel", "BuyAddBall/**/Buy", "BillingDialog/Confirm"}) {
    Game().Step(0.6);
    Shot("Purchase");
    Game().Tap(button);
  }
  Game().WaitGone(Bar("EndGameButton"), 1);
}

}  // namespace
