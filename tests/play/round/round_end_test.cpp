// What follows the last ball: the countdown, the two offers, and every way out of a round.
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "defs/power_groups.h"
#include "defs/project_message.h"
#include "framework/config/app_configs.h"
#include "framework/messages/message_bus.h"
#include "platform/ui/controls/button.h"
#include "play/round/round_play_test.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/round/round_screen.h"
#include "services/purchases/google_channel.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"
#include "ui/dialogs/settings_dialog.h"

namespace {

/// A store that answers only when the test says so.
class PatientStore : public IPurchManager {
 public:
  // Answers Google's key, so `orders` holds the ids under which that channel sells the products.
  std::string_view ChannelKey() const override { return GoogleInAppPurchManager::kKey; }
  void Init(AnswerCallback callback) override { answer_ = std::move(callback); }
  void Purch(const IAPGoods& goods) override {
    // The count is static, so it runs on across the stores that successive calls of `Launch` make.
    // An order id from before a relaunch is not used again after it.
    static int serial = 0;
    // Both lists grow together, so their last entries belong to the same purchase. `Confirm` and
    // `Fail` answer for that one, and need at least one purchase to have been made.
    orders.push_back(goods.GetChannelId(ChannelKey()));
    orderIds_.push_back("order " + std::to_string(++serial));
  }
  void Decline(const std::string& orderId) override { declined.push_back(orderId); }
  /// Each purchase is an order of its own, in every run; answering twice repeats it.
  void Confirm() const { answer_(true, orders.back(), orderIds_.back(), ""); }
  // A failure carries no order id. The purchase stays in `orders`, which therefore counts attempts
  // and not sales.
  void Fail() const { answer_(false, orders.back(), "", "declined"); }

  std::vector<std::string> orders;
  /// The orders that the game could not deliver, which the store refunds.
  std::vector<std::string> declined;

 private:
  AnswerCallback answer_;
  std::vector<std::string> orderIds_;
};

// Each test starts on the map with a `PatientStore` installed. A purchase stays open until the
// test calls `Confirm` or `Fail`, so the tests can place the answer before, during or after the
// end of a round.
class RoundEnd : public RoundPlayTest {
 protected:
  RoundEnd() { Launch(); }

  // Also serves in mid-test as closing the window and starting again. The plain pointer is taken
  // before the move, since `store` is empty after it, and each launch points `store_` at the new
  // store.
  void Launch() {
    StartAtMap();
    auto store = std::make_unique<PatientStore>();
    store_ = store.get();
    InAppPurchManager::I().Init(std::move(store), IAPDefine::AllGoods(), IAPDefine::OnPurchCallback);
  }

  void OpenOffer(const std::string& button) {
    TapBar(button);
    Game().Step(0.5);
  }

  // The path fits the extra balls as well as the rocket, as either offer lies under `TipUI`. The
  // answer comes at once, and the second that follows lets the purchase take effect.
  void Buy(const std::string& button) {
    OpenOffer(button);
    Game().Tap("TipUI/**/Buy");
    store_->Confirm();
    Game().Step(1);
  }

  // Calls everything within one frame, unlike `SkipToEndState`, which steps between calls and
  // waits for the end button. A test can so act in the short time before that button appears.
  static void CallAll() {
    while (!CallNumberManager::I().CallNumberIsFinish()) CallNumberManager::I().DoCallNumber();
  }

  // The numbers that the round has to call in total: 29 in these rounds, and 32 once the three
  // extra balls are bought.
  static std::size_t BallCount() { return CallNumberManager::I().WillCallNumbers().size(); }

  Handle<PatientStore> store_;
};

// Index 0 gives a countdown of ten seconds. The menu is opened one second after the last ball,
// before the countdown shows, and holds it back for thirty seconds. The offer then holds the
// running countdown for another thirty.
TEST_F(RoundEnd, TheCountdownWaitsForAPauseAndForAnOfferAndThenTimesOut) {
  PlayerGOD::w().CountDownInIndex = 0;
  StartRound({.targets = {0}});
  CallAll();
  Game().Step(1);
  TapBar("Menu");
  Game().Step(30);
  EXPECT_FALSE(Game().Has(Bar("EndGameButton")));
  Game().Tap("GameSetUI/**/Close");

  Game().Wait(Bar("EndGameButton"), 3);
  Game().Step(0.4);
  Shot("EndState");
  // Only 0.4 seconds have gone since the button appeared, so the clock still shows the full ten.
  EXPECT_EQ(Game().Text(Bar("EndGameTime")), "00:10");
  OpenOffer("AddBall");
  Shot("ExtraBallsOffer");
  Game().Step(30);
  Game().Tap("BuyAddBall/**/NoBuy");
  // Nine seconds more still fall short of ten, as the time under the offer did not count. Had it
  // counted, the round would have ended long before. The wait for `GameOverTip` then covers the
  // rest.
  Game().Step(9);
  EXPECT_FALSE(IsOver());

  Game().Wait("GameOverTip", 4);
  Game().Step(1.2);
  Shot("RoundOver");
  LeaveRound();
  EXPECT_TRUE(Game().Has("SummaryUI"));
}

// Starts with four cards and switches to the large layout while the extra balls are being called.
// The end state must then come back in the other tool bar, with the rocket still on sale and the
// extra balls no longer.
TEST_F(RoundEnd, ExtraBallsAreCalledAndOfferedOnceWhateverTheCardSize) {
  StartRound({.cards = 4, .targets = {0}});
  SkipToEndState();
  Shot("EndStateSmall");
  Buy("AddBall");
  EXPECT_EQ(BallCount(), 32u);
  // While the extra balls are called, the end button gives way to the numbers again.
  EXPECT_FALSE(Game().Has(Bar("EndGameButton")));
  EXPECT_TRUE(Game().Has(Bar("Numbers")));

  PlayerGOD::w().IsSmallCardModel = false;
  // The option alone is a stored value; the message tells the open screen of the change.
  MessageManger::SendMessage(VQEnvets::CardShowModelChange, false);
  Game().Wait(Bar("EndGameButton"), 20);
  EXPECT_TRUE(CallNumberManager::I().CallNumberIsFinish());
  EXPECT_TRUE(Game().Has("ToolUI/BigCardLayout/RocketButton"));
  EXPECT_FALSE(Game().Has("AddBall"));
}

// Index 1 gives a longer countdown than index 0, so twenty seconds pass here without an end, where
// the next test sees one after ten.
TEST_F(RoundEnd, AnOfferTakesOnePaymentAndWaitsForItsAnswerAsLongAsTheLastCountdown) {
  PlayerGOD::w().CountDownInIndex = 1;
  StartRound({.targets = {0}});
  SkipToEndState();
  OpenOffer("AddBall");
  Game().Tap("BuyAddBall/**/Buy");
  Game().Step(1);
  // Three more presses try for a second order: on the locked button, then on it again while the
  // dialog is closing. One order must be all that reaches the store.
  Game().Tap("BuyAddBall/**/Buy");
  Game().Tap("BuyAddBall/**/NoBuy");
  Game().Tap("BuyAddBall/**/Buy");
  ASSERT_EQ(store_->orders.size(), 1u);
  Game().WaitGone("BuyAddBall");
  // With the payment still open, neither the rocket's offer nor the end of the round may come
  // through.
  TapBar("RocketButton");
  TapBar("EndGameButton");
  Game().Step(20);
  EXPECT_FALSE(IsOver() || Game().Has("BuyRocket"));

  store_->Confirm();
  // The second answer repeats the same order id, so the balls must be delivered once: 29 + 3 = 32,
  // not 35.
  store_->Confirm();
  Game().Step(1);
  EXPECT_EQ(BallCount(), 32u);
  EXPECT_EQ(store_->orders.size(), 1u);
}

TEST_F(RoundEnd, AStoreThatNeverAnswersHoldsTheRoundNoLongerThanItsLastCountdown) {
  // Ten seconds, whether the offer stays open or was closed.
  PlayerGOD::w().CountDownInIndex = 0;
  StartRound({.targets = {0}});
  SkipToEndState();
  const auto buy = [this] { return Game().Require("BuyAddBall/**/Buy")->Require<Button>(); };
  OpenOffer("AddBall");
  Game().Tap("BuyAddBall/**/Buy");
  // The button is still locked 9.5 seconds after the press, and free again at 10.5, so the wait
  // lasts about ten seconds.
  Game().Step(9.5);
  EXPECT_FALSE(buy()->IsInteractable());
  Game().Step(1);
  EXPECT_TRUE(buy()->IsInteractable());

  // The second order is left open and the offer closed. The press on End is then held: after 8.5
  // seconds the round still goes on, and 1.5 seconds later the ten are up and it is over.
  Game().Tap("BuyAddBall/**/Buy");
  Game().Tap("BuyAddBall/**/NoBuy");
  Game().WaitGone("BuyAddBall");
  TapBar("EndGameButton");
  Game().Step(8.5);
  EXPECT_FALSE(IsOver());
  Game().Step(1.5);
  EXPECT_TRUE(IsOver());

  // The store comes back at last: it charged for the second, which is refunded, as the first never was.
  store_->Confirm();
  Game().Step(1);
  EXPECT_EQ(store_->orders.size(), 2u);
  EXPECT_EQ(store_->declined.size(), 1u);
  EXPECT_EQ(BallCount(), 29u);
  EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);
  LeaveRound();
}

// A failure frees the button within 0.2 seconds, with no wait for the countdown. Two orders reach
// the store, but only the confirmed one adds balls.
TEST_F(RoundEnd, AFailedPurchaseCanBeTriedAgain) {
  StartRound({.targets = {0}});
  SkipToEndState();
  OpenOffer("AddBall");
  Game().Tap("BuyAddBall/**/Buy");
  store_->Fail();
  Game().Step(0.2);
  Game().Tap("BuyAddBall/**/Buy");
  store_->Confirm();
  Game().Step(1);
  EXPECT_EQ(store_->orders.size(), 2u);
  EXPECT_EQ(BallCount(), 32u);
}

// The cards are seeded to reach no bingo, so whatever they win comes from the rocket. Closing the
// offer first shows that it can be opened again.
TEST_F(RoundEnd, TheRocketWinsEveryCardAndCannotBeCutShort) {
  StartRound({.cards = 4, .targets = {0}});
  SkipToEndState();
  OpenOffer("RocketButton");
  Shot("RocketOffer");
  Game().Tap("BuyRocket/**/Close");
  Game().WaitGone("BuyRocket");

  Buy("RocketButton");
  // Both presses come while the rocket is under way, and neither may end the round or open the
  // other offer.
  TapBar("EndGameButton");
  TapBar("AddBall");
  Game().Step(0.3);
  Shot("RocketFlight");
  EXPECT_FALSE(IsOver());
  EXPECT_FALSE(Game().Has("BuyAddBall"));

  Game().WaitUntil("the end", IsOver, 4);
  Game().Step(1);
  Shot("RocketBingos");
  for (const int bingos : Bingos()) EXPECT_GT(bingos, 0);
  // Read after the round is over but before its screen closes, so the difference is what leaving
  // pays: at least one gem for each of the four cards at a bet of 1.
  const std::int64_t gemsBefore = PlayerGD::r().DiamonCount;
  LeaveRound();
  Game().Step(1);
  EXPECT_GE(PlayerGD::r().DiamonCount, gemsBefore + 4);
}

// Restarts while `GameOverTip` still stands, before the round screen has closed by itself. One
// card won at a bet of 3 must still bring at least 3 gems.
TEST_F(RoundEnd, ClosingTheWindowDuringRoundOverKeepsTheWinnings) {
  const std::int64_t gemsBefore = PlayerGD::r().DiamonCount;
  StartRound({.cards = 1, .bet = 3, .targets = {1}});
  PlayOut();
  Game().Wait("GameOverTip");

  StartAtMap();
  EXPECT_GE(PlayerGD::r().DiamonCount, gemsBefore + 3);
}

TEST_F(RoundEnd, ClosingTheWindowPaysARoundThatIsPlayedOut) {
  const auto winOneCard = [this] { PlayUntil([] { return std::ranges::count(Bingos(), 1) > 0; }); };
  // Not done through `Buy`, which lets a second pass after the payment. Zero here closes the game
  // before another frame has run.
  const auto buyRocket = [this](double secondsBeforeClosing) {
    SkipToEndState();
    OpenOffer("RocketButton");
    Game().Tap("TipUI/**/Buy");
    store_->Confirm();
    Game().Step(secondsBeforeClosing);
  };
  const struct {
    const char* moment;
    RoundSetup setup;
    std::function<void()> reach;
    // By how much `TotalBingoCount` must grow: 0 if the round is given up, 1 for the one card that
    // won, 2 when the rocket wins both cards of the default setup.
    int bingosPaid;
  } cases[]{
      {"in mid-round, which gives it up", {.targets = {1, 0}}, winOneCard, 0},
      {"as the last card wins", {.cards = 1, .targets = {1}}, winOneCard, 1},
      {"in the countdown", {.targets = {1, 0}}, [&] { winOneCard(), SkipToEndState(); }, 1},
      {"during the extra balls", {.targets = {1, 0}}, [&] { winOneCard(), SkipToEndState(), Buy("AddBall"); }, 1},
      {"as the rocket is paid for", {.targets = {0}}, [&] { buyRocket(0); }, 2},
      {"while the rocket flies", {.targets = {0}}, [&] { buyRocket(1.5); }, 2},
      {"while the rocket flies in a themed room", {.level = 3, .targets = {0}}, [&] { buyRocket(1.5); }, 2},
  };
  for (const auto& [moment, setup, reach, bingosPaid] : cases) {
    const std::int64_t bingosBefore = PlayerGD::r().TotalBingoCount;
    StartRound(setup);
    reach();
    ASSERT_FALSE(IsOver()) << moment;
    // Closes the window in effect. It also installs a new store, which the next case may buy from.
    Launch();
    EXPECT_EQ(PlayerGD::r().TotalBingoCount - bingosBefore, bingosPaid) << moment;
  }
}

TEST_F(RoundEnd, NothingIsOnSaleOnceTheRoundIsOver) {
  StartRound({.targets = {0}});
  CallAll();
  Game().Step(1);
  // Ends the round after the last ball but before the end state has come. Four seconds would be
  // enough for its buttons to appear if the end did not prevent them.
  Round().DoGameOver(GameOverKind::GO_NoPanel);
  Game().Step(4);
  EXPECT_FALSE(Game().Has("AddBall") || Game().Has("RocketButton") || Game().Has("EndGameButton"));
  LeaveRound();
}

TEST_F(RoundEnd, ARoundThatIsToEndWaitsForTheStore) {
  const struct {
    const char* answer;
    GameOverKind end;
    // Whether the open payment keeps the round from ending; `isOver` tells how it stands one
    // second after the answer.
    bool isHeld;
    bool isOver;
    std::size_t balls;
    std::size_t declined;
  } cases[]{
      {"paid, before the last card won", GameOverKind::GO_NoPanel, true, false, 32, 0},
      {"declined, before the last card won", GameOverKind::GO_NoPanel, true, true, 29, 0},
      // Leaving is not held up, and what the store charges afterwards is refunded.
      {"paid, as the player left for the lobby", GameOverKind::GO_ForceQuit, false, true, 29, 1},
  };
  for (const auto& [answer, end, isHeld, isOver, balls, declined] : cases) {
    SCOPED_TRACE(answer);
    StartRound({.targets = {0}});
    SkipToEndState();
    OpenOffer("AddBall");
    Game().Tap("BuyAddBall/**/Buy");
    Round().DoGameOver(end);
    Game().Step(1);
    EXPECT_NE(IsOver(), isHeld);
    // The label of the case also chooses the answer, so its first word matters.
    std::string_view(answer).starts_with("paid") ? store_->Confirm() : store_->Fail();
    Game().Step(1);
    EXPECT_EQ(IsOver(), isOver);
    EXPECT_EQ(BallCount(), balls);
    // Takes the list and leaves it empty, so each case counts its own refunds.
    EXPECT_EQ(std::exchange(store_->declined, {}).size(), declined);
    // The case that was paid in time is still being played, and must be ended before `LeaveRound`
    // can see the screen close.
    Round().DoGameOver(GameOverKind::GO_Player);
    LeaveRound();
  }
}

TEST_F(RoundEnd, AnOfferThatTheStoreCannotSellLeavesTheRoundFreeToEnd) {
  // The build's store whose plug-in is missing here, and which sells none of the products under its own ids.
  AppConfigs::I().Channel = GameChannel::Amazon;
  IAPDefine::InitIAP();
  for (const char* logged : {"AmzIAPMannager is missing", "not init", "not sold"}) Game().Allow(logged);
  StartRound({.targets = {0}});
  SkipToEndState();
  OpenOffer("AddBall");
  Game().Tap("BuyAddBall/**/Buy");
  Game().Step(0.2);
  // The store refuses at once, so the button must not stay locked for the length of a countdown.
  EXPECT_TRUE(Game().Require("BuyAddBall/**/Buy")->Require<Button>()->IsInteractable());
  Game().Tap("BuyAddBall/**/NoBuy");
  Game().WaitGone("BuyAddBall");
  TapBar("EndGameButton");
  Game().Step(10);
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(BallCount(), 29u);
  LeaveRound();
}

TEST_F(RoundEnd, DialogsThatTheRoundEndsUnderCloseWithIt) {
  // Takes away as many of each power as the player owns, since `NoPower` can be tapped only with
  // none left.
  for (const ItemType owned : BingoPCD::AllPowers) PDM::ChangePower({owned, -PDM::GetPowerCount(owned)});
  for (const auto& [button, dialog] : {std::pair{"NoPower", "GameChargeUI"}, {"Menu", "GameSetUI"}}) {
    StartRound({.targets = {0}});
    TapBar(button);
    Game().Wait(dialog);
    Round().DoGameOver(GameOverKind::GO_NoPanel);
    LeaveRound();
    EXPECT_FALSE(Game().Has(dialog));
    Game().Step(2);
  }
}

TEST_F(RoundEnd, QuittingAtAnyMomentLeavesTheNextRoundFresh) {
  // In turn: the count-in, a power-up in hand, an open offer, extra balls being called, and the
  // menu's own way to the lobby.
  const std::function<void()> moments[]{
      [this] { Game().Wait("Read123/2"); },
      [this] {
        Game().WaitUntil("play", [] { return Engine().GameState() == BingoGameState::PlayIng; });
        PlayUntil([this] { return Game().Has(Bar("PowerUp")); });
        TapBar("PowerIcon");
      },
      [this] {
        Game().Step(6);
        SkipToEndState();
        OpenOffer("RocketButton");
      },
      [this] {
        Game().Step(6);
        SkipToEndState();
        Buy("AddBall");
      },
      [this] {
        Game().Step(6);
        TapBar("Menu");
        Game().Step(1);
        Game().Tap("GameSetUI/**/Lobby");
        Game().Step(1);
        Game().Tap("Yes");
      },
  };
  for (const auto& reachMoment : moments) {
    OpenRound({.targets = {0}});
    Game().Step(3);
    // Three seconds into the new round no number may be called yet. One left over from the round
    // before would show here.
    EXPECT_TRUE(CallNumberManager::I().AleryCallNumbers().empty());
    reachMoment();
    MessageManger::SendMessage(ProjectMessage::QuitGameIn);
    LeaveRound();
    EXPECT_TRUE(CallNumberManager::I().IsStop());
    Game().Step(2);
    EXPECT_TRUE(Game().Has("LevelMapUI"));
    EXPECT_EQ(PlayerGD::r().TotalCardPlay, 0) << "a round that was left pays nothing";
  }
}

}  // namespace
