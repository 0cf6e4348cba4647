/*
 * Buys products through fake Google and Amazon stores and checks what the player ends up with,
 * what the buyer hears and which orders the store still holds. A purchase goes through the
 * purchase manager to a fake, and the test decides when an answer travels back over the bridge as
 * tagged JSON. The fakes belong to the fixture and outlive Restart, which stands for a kill of the
 * game, so a store can offer a charge again to a game that knows only its save. After a Restart,
 * OpenStore has to run before the store is used again.
 */
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/codec/json.h"
#include "data/player/player_game_data.h"
#include "framework/messages/message_bus.h"
#include "platform/device/files.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "services/device/sdk_manager.h"
#include "services/purchases/amazon_channel.h"
#include "services/purchases/google_channel.h"
#include "services/purchases/power_packs.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_manager.h"
#include "services/service_hooks.h"
#include "support/account_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The index of "3kcoins" in AllGoods, counted from zero.
constexpr int kSmallCoinPack = 5;

std::string Sku(const std::string& suffix) { return "com.korvessa.corvellian." + suffix; }

/// Keeps what it charged until it is acknowledged, as the store does.
struct FakeGoogle : GoogleBillingPlugin {
  void InitGoogleIAP(const std::string& publicKey, const std::string& json) override {
    key = publicKey;
    skus = *JsonHelper::DecodeJosn<std::vector<std::string>>(json);
  }
  // Only notes the product; nothing is charged until a test calls Charge or fills the map itself.
  void Pay(const std::string& sku) override { asked = sku; }
  void QueryPurchases() override {
    // Walks a copy, because an answer can lead to Acknowledge or Decline, which erase from the map
    // during the loop.
    for (const auto& [order, sku] : std::map(charged)) Deliver(sku, order);
  }
  void Acknowledge(const std::string& order) override { charged.erase(order); }
  // Leaves the map like an acknowledged order, but is also listed, so that tests can tell a refund
  // from a grant.
  void Decline(const std::string& order) override {
    charged.erase(order);
    declined.push_back(order);
  }

  /// Charges and answers, as a player's confirmation does.
  void Charge(const std::string& order) {
    // The charge is recorded before the answer goes out, so that an acknowledgement during the
    // answer finds it and can erase it.
    charged[order] = asked;
    Deliver(asked, order);
  }
  // Does not touch the charges, so a test can repeat an answer or send one for an order the store
  // no longer holds.
  static void Deliver(const std::string& sku, const std::string& order) {
    Answer(kTag, kPaid, JsonHelper::ToJson(GoogleOrder{.sku = sku, .orderId = order}));
  }
  static void Answer(const std::string& tag, int code, const std::string& data) {
    // The data is itself JSON most of the time; building the message as a JsonValue escapes it
    // into a plain string field.
    SDKManager::I().AndroidToGame(JsonValue(JsonValue::Object{{"tag", tag}, {"code", code}, {"data", data}}).ToJson());
  }

  std::string key;
  std::vector<std::string> skus;
  std::string asked;
  std::map<std::string, std::string> charged;  ///< The store id, by order.
  std::vector<std::string> declined;
};

struct FakeAmazon : AmazonBillingPlugin {
  void Init() override {
    // Stands for a store that fails while it starts, which the game has to survive.
    if (isBroken) throw std::runtime_error("no store");
  }
  std::string Purchas(const std::string&) override { return "request"; }
  void UpdatePurchas() override { ++updates; }

  bool isBroken = false;
  int updates = 0;
};

class Purchases : public AccountTest {
 protected:
  // Also called on a running game, not just after a Restart, so the store may be opened twice
  // without a kill in between.
  void OpenStore(GameChannel channel) {
    // The bridge logs every answer as a warning.
    AppConfigs::I().logLevel = LogLevel::Exception;
    AppConfigs::I().Channel = channel;
    Plugins::Install<GoogleBillingPlugin>(google_);
    Plugins::Install<AmazonBillingPlugin>(amazon_);
    // Comes after the channel and the plugins are set, since it hands the product list to the
    // store's plugin.
    IAPDefine::InitIAP();
    MessageManger::AddEvent(this, {ProjectMessage::PlayerChargeSuccess, ProjectMessage::PlayerChargeFail},
                            [this](ProjectMessage id, const IAPGoods& goods) {
                              // A failure is noted as "not " and the product, so one list shows
                              // both kinds of message in their order.
                              heard_.push_back((id == ProjectMessage::PlayerChargeFail ? "not " : "") + goods.GameId);
                            });
  }

  void Buy(const IAPGoods& goods) {
    InAppPurchManager::I().Purch(goods,
                                 [this](bool ok, const std::string& info) { answers_.push_back(ok ? "ok" : info); });
  }

  static void Answer(const std::string& tag, int code, const std::string& data) { FakeGoogle::Answer(tag, code, data); }

  static void AnswerAmazon(const std::string& request, const std::string& receipt, const std::string& sku, int code) {
    const JsonValue data = JsonValue::Object{
        {"requestId", request}, {"userId", "user"}, {"receiptId", receipt}, {"suk", sku}, {"code", code}};
    Answer("amziap", 0, data.ToJson());
    StepFrames(2);
  }

  std::shared_ptr<FakeGoogle> google_ = std::make_shared<FakeGoogle>();
  std::shared_ptr<FakeAmazon> amazon_ = std::make_shared<FakeAmazon>();
  std::vector<std::string> answers_;
  std::vector<std::string> heard_;
};

TEST_F(Purchases, EveryProductIsGrantedOnceAndSurvivesACrashRightAfterTheAnswer) {
  struct Case {
    const char* suffix;
    int coins, gems, ofEachEpicPower;
  };
  constexpr Case kCases[] = {
      {"300kcoins", 3'000'000, 0, 0}, {"120kcoins", 120'000, 0, 0},
      {"40kcoins", 40'000, 0, 0},     {"15kcoins", 15'000, 0, 0},
      {"6kcoins", 6'000, 0, 0},       {"3kcoins", 3'000, 0, 0},
      {"6600chips", 0, 6'600, 0},     {"3000chips", 0, 3'000, 0},
      {"1000chips", 0, 1'000, 0},     {"400chips", 0, 400, 0},
      {"200chips", 0, 200, 0},        {"100chips", 0, 100, 0},
      {"powerups1", 0, 0, 5},         {"powerups2", 0, 0, 10},
      {"addballs", 0, 0, 0},          {"rocket", 0, 0, 0},
  };
  // Coins, gems, the count of one epic power and the count of all powers, in the order that the
  // expectations below index them.
  const auto holdings = [] {
    const PlayerGD& player = PlayerGD::r();
    return std::array<std::int64_t, 4>{player.CoinCount, player.DiamonCount, PDM::GetPowerCount(ItemType::BingoTool),
                                       player.GetPowerCount()};
  };
  // The index is raised in the call to Buy, after the store id has been compared. The first
  // product therefore gets "order 1", and each one gets an order of its own, as a repeated order
  // would not be granted again.
  for (std::size_t i = 0; const auto& [suffix, coins, gems, epic] : kCases) {
    SCOPED_TRACE(suffix);
    // Cleared and saved for each product, so that the flag found after the restart can come only
    // from this purchase.
    PlayerGD::w().IsBuyRemoveAd = false;
    PDM::Save();
    const auto before = holdings();
    OpenStore(GameChannel::Google);
    ASSERT_EQ(google_->skus.size(), std::size(kCases));
    EXPECT_EQ(google_->skus[i], Sku(suffix));

    Buy(IAPDefine::AllGoods()[i++]);
    EXPECT_EQ(google_->asked, Sku(suffix));
    // Asking for a purchase grants nothing yet; the holdings move only with the store's answer.
    EXPECT_EQ(holdings(), before);
    google_->Charge("order " + std::to_string(i));
    // No frame runs between the answer and the kill, so the grant must have reached the save while
    // the answer was handled.
    Restart();

    // The second power pack shows the sum: 10 more of the one power counted, and 3 * 10 = 30 more
    // over all powers.
    EXPECT_THAT(holdings(), ElementsAre(before[0] + coins, before[1] + gems, before[2] + epic, before[3] + 3 * epic));
    EXPECT_TRUE(PlayerGD::r().IsBuyRemoveAd);
    // Taking the answers out leaves the list empty for the next product.
    EXPECT_THAT(std::exchange(answers_, {}), ElementsAre("ok"));
  }
}

TEST_F(Purchases, EachChargeIsGrantedOnceAndStaysWithTheStoreUntilThen) {
  constexpr int kGems = 100;
  constexpr int kMany = 1000;
  // Larger than the list of granted orders can hold, so remembering orders in that list alone
  // would not be enough to tell the oldest ones from new charges.
  constexpr std::size_t kMoreThanKept = Reachable::kGrantedOrders.most + 2000;
  const std::string sku = Sku("100chips");
  const auto buy = [this] { Buy(IAPDefine::AllGoods()[11]); };
  const struct {
    const char* what;
    std::function<void()> act;
    // How many times the 100 gems are granted over the whole case, restarts included.
    int grants;
    std::vector<std::string> answers;
    std::vector<std::string> stillCharged;
    std::vector<int> notices;  ///< The gems that each notice over the map shows.
  } cases[]{
      {"a paid answer", [&] { buy(), google_->Charge("A"); }, 1, {"ok"}, {}, {}},
      {"the same answer twice", [&] { buy(), google_->Charge("A"), FakeGoogle::Deliver(sku, "A"); }, 1, {"ok"}, {}, {}},
      {"a cancelled purchase",
       [&] { buy(), Answer("googleIap", 0, JsonHelper::ToJson(GoogleOrder{.sku = sku})); },
       0,
       {"google channel buy error:" + sku},
       {},
       {}},
      {"an unknown product",
       [&] {
         // An order for a product the game does not sell is neither granted nor acknowledged, so
         // it stays with the store.
         google_->charged["A"] = "somebody.else.gems";
         FakeGoogle::Deliver("somebody.else.gems", "A");
       },
       0,
       {},
       {"A"},
       {}},
      {"a paid answer without its order, which fails the buyer until the store gives it whole",
       [&] {
         // None of the three answers names a usable order. The buyer hears of one failure only, as
         // nobody waits any more when the others come. The charge is still in the store, which
         // offers it whole later, and that grants it with a notice.
         buy();
         google_->charged["A"] = sku;
         Answer("googleIap", 1, sku);
         Answer("googleIap", 1, JsonHelper::ToJson(GoogleOrder{.sku = sku}));
         Answer("googleIap", 1, "{torn");
       },
       1,
       {"The store's answer for \"" + sku + "\" names no order"},
       {},
       {kGems}},
      {"a charge that the game was killed before it heard of",
       [&] { buy(), google_->charged["A"] = sku, Restart(); },
       1,
       {},
       {},
       {kGems}},
      {"a thousand charges that the store kept while the game was away",
       [&] {
         // All the grants are gathered in a single notice of 1000 * 100 = 100,000 gems.
         for (int i = 0; i < kMany; ++i) google_->charged["order " + std::to_string(i)] = sku;
         Restart();
       },
       kMany,
       {},
       {},
       {kMany * kGems}},
      {"more charges than the granted orders keep, and a kill each time before the store heard of their grants",
       [&] {
         for (std::size_t i = 0; i < kMoreThanKept; ++i) google_->charged["order " + std::to_string(i)] = sku;
         // The copy is put back after each start, as if no acknowledgement had reached the store.
         // With the start after this action the same charges are offered three times and more, yet
         // the total must stay at one grant each.
         const auto charged = google_->charged;
         for (int start = 0; start < 2; ++start) {
           Restart();
           OpenStore(GameChannel::Google);
           StepSeconds(1.5f);
           google_->charged = charged;
         }
         Restart();
       },
       static_cast<int>(kMoreThanKept),
       {},
       {},
       {}},
      {"a grant that the game was killed before the store heard of",
       [&] {
         buy();
         google_->Charge("A");
         // Back in the store whether or not it was acknowledged, so the next start is offered an
         // order whose grant is already saved.
         google_->charged["A"] = sku;
         Restart();
       },
       1,
       {"ok"},
       {},
       {}},
      {"a grant that a full disk kept from the save until the game was killed",
       [&] {
         // The fault lasts until after the Restart, so the first grant never reaches the disk. The
         // buyer has heard "ok", but the loaded save lacks the gems; the store's next offer grants
         // them, and the sum is still one grant.
         const FileFaults fullDisk([](FileOperation step, const auto&) { return step == FileOperation::Write; });
         buy(), google_->Charge("A"), Restart();
       },
       1,
       {"ok"},
       {},
       {kGems}},
  };
  for (const auto& [what, act, grants, answers, stillCharged, notices] : cases) {
    SCOPED_TRACE(what);
    Restart();
    google_->charged.clear();
    // The cases reuse order "A", which would pass for granted if the last case's list were kept.
    // The save is needed because later restarts read the player back from it.
    PlayerGD::w().GrantedOrders.clear();
    PDM::Save();
    OpenStore(GameChannel::Google);
    // Read before the action and compared after the last restart, so it covers grants from the
    // answer, from later offers and from repeats alike.
    const std::int64_t gems = PlayerGD::r().DiamonCount;
    act();
    OpenStore(GameChannel::Google);
    std::vector<int> shown;
    ServiceHooks::I().showReward = [&](const RewardNotice& notice) {
      shown.push_back(ToolsItem::GetCount(notice.rewards, ItemType::Diamond));
    };
    StepSeconds(1.5f);
    // Losing and regaining the focus makes the game ask the store for its purchases again, which
    // must not add a grant.
    Scene::AnnounceFocus(false);
    Scene::AnnounceFocus(true);
    // The notices wait for this message from the map; those of one case may gather several grants.
    MessageManger::SendMessage(ProjectMessage::LevelMapTaskFinish);
    StepFrames(2);
    EXPECT_EQ(shown, notices);
    // One more start checks two things at once: the gems are in the save, and a further look at
    // the store's charges grants nothing.
    Restart();
    OpenStore(GameChannel::Google);
    StepSeconds(1.5f);
    // Several cases provoke logged failures on purpose; they are taken here without being
    // compared.
    TakeFailures();

    EXPECT_EQ(PlayerGD::r().DiamonCount - gems, grants * kGems);
    EXPECT_EQ(std::exchange(answers_, {}), answers);
    // The map lists its keys in sorted order, so the expected orders must be sorted as well.
    const auto orders = google_->charged | std::views::keys;
    EXPECT_EQ(std::vector<std::string>(orders.begin(), orders.end()), stillCharged);
  }
}

TEST_F(Purchases, ARoundsPurchaseIsDeliveredOnlyWhileTheRoundWaitsAndIsOtherwiseRefundedOnce) {
  const std::string balls = Sku("addballs");
  const std::string rocket = Sku("rocket");
  const std::string one = "The round had ended before the store confirmed your purchase, so it has been refunded.";
  const std::string two =
      "The round had ended before the store confirmed 2 of your purchases, so they have been refunded.";
  const struct {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> answers;  ///< What the round heard.
    std::vector<std::string> declined;
    std::vector<std::string> messages;
  } cases[]{
      {"answered while the round waits", [&] { Buy(IAPDefine::AddBall()), google_->Charge("A"); }, {"ok"}, {}, {}},
      {"answered once the round has given up on the store",
       [&] {
         Buy(IAPDefine::Rocket());
         // From here on nobody waits for the rocket, so the charge that follows is declined
         // instead of delivered.
         InAppPurchManager::I().StopWaiting(IAPDefine::Rocket());
         google_->Charge("A");
       },
       {},
       {"A"},
       {one}},
      {"confirmed, and the window closed before the store answered",
       [&] { Buy(IAPDefine::AddBall()), google_->charged["A"] = balls, Restart(); },
       {},
       {"A"},
       {one}},
      {"both confirmed in rounds that have gone",
       [&] { google_->charged["A"] = balls, google_->charged["B"] = rocket, Restart(); },
       {},
       {"A", "B"},
       {two}},
  };
  for (const auto& [what, act, answers, declined, messages] : cases) {
    SCOPED_TRACE(what);
    Restart();
    google_->charged.clear();
    google_->declined.clear();
    PlayerGD::w().IsBuyRemoveAd = false;
    PlayerGD::w().GrantedOrders.clear();
    PDM::Save();
    // The declined orders are kept in the stored settings and not in the player's save. They must
    // be emptied too, because the cases reuse order "A".
    StoredSettings::SetText(InAppPurchManager::declinedOrdersKey, "");
    std::vector<std::string> shown;
    const auto openStore = [&] {
      OpenStore(GameChannel::Google);
      // Set on each opening, while the list lives outside, so messages of both starts add up and a
      // repeated one would show.
      ServiceHooks::I().showMessage = [&](const MessageNotice& notice) { shown.push_back(notice.text); };
    };
    const auto startAgain = [&] {
      openStore();
      StepSeconds(1.5f);
      MessageManger::SendMessage(ProjectMessage::LevelMapTaskFinish);
      StepFrames(2);
    };
    openStore();
    act();
    startAgain();
    EXPECT_THAT(google_->charged, IsEmpty());
    // Compared before the second start, which declines the same orders again and so lengthens the
    // fake's list.
    EXPECT_EQ(google_->declined, declined);

    // A store may offer a declined order again until its refund has gone through.
    for (const std::string& order : declined) google_->charged[order] = balls;
    Restart();
    startAgain();
    // The order offered again has been declined again, but without a second message, as the
    // comparison of the messages below shows.
    EXPECT_THAT(google_->charged, IsEmpty());
    EXPECT_EQ(std::exchange(answers_, {}), answers);
    EXPECT_EQ(shown, messages);
    EXPECT_EQ(PlayerGD::r().IsBuyRemoveAd, !answers.empty()) << "nothing delivered, nothing granted";
  }
}

TEST_F(Purchases, TheNoticesOverTheMapComeOneAtATime) {
  OpenStore(GameChannel::Google);
  // Two orders to grant and one for a round that is gone: 100 gems, a refund, and 3 * 10 = 30
  // powers.
  google_->charged = {{"A", Sku("100chips")}, {"B", Sku("rocket")}, {"C", Sku("powerups2")}};
  Restart();
  OpenStore(GameChannel::Google);
  std::vector<std::string> shown;
  Callback<> close;
  ServiceHooks::I().showMessage = [&](const MessageNotice& notice) {
    shown.push_back(notice.title), close = notice.onClose;
  };
  ServiceHooks::I().showReward = [&](const RewardNotice& notice) {
    shown.push_back(fmt::format("{} gems, {} powers", ToolsItem::GetCount(notice.rewards, ItemType::Diamond),
                                ToolsItem::GetCount(notice.rewards, ItemType::Power)));
    close = notice.onClose;
  };
  StepSeconds(1.5f);
  MessageManger::SendMessage(ProjectMessage::LevelMapTaskFinish);
  StepFrames(2);
  // Only the refund shows; the rewards wait until it is closed.
  EXPECT_THAT(shown, ElementsAre("Purchase Refunded"));
  // Emptied before it is called, because closing one notice opens the next, which stores its own
  // handler in the same variable.
  std::exchange(close, {})();
  // Both grants share one notice, so three orders lead to two notices in all.
  EXPECT_THAT(shown, ElementsAre("Purchase Refunded", "100 gems, 30 powers"));
  std::exchange(close, {})();
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Purchases, TheStoreKeepsAnOrderUntilItsGrantIsOnTheDisk) {
  OpenStore(GameChannel::Google);
  const std::int64_t gems = PlayerGD::r().DiamonCount;
  const auto askAgain = [] {
    Scene::AnnounceFocus(false);
    Scene::AnnounceFocus(true);
    StepFrames(2);
  };
  // Entry 11 is the pack of 100 gems, the last of the gem packs.
  Buy(IAPDefine::AllGoods()[11]);
  {
    // Only writing fails, and only inside this block; the grant is then in memory but not on the
    // disk.
    const FileFaults fullDisk(
        [](FileOperation step, const std::filesystem::path&) { return step == FileOperation::Write; });
    google_->Charge("A");
    StepFrames(2);
    askAgain();
    EXPECT_TRUE(google_->charged.contains("A")) << "a kill now would lose the grant";
  }
  // Time for the game to save again now that writing works; only after that may the order be
  // acknowledged.
  StepSeconds(6);
  TakeFailures();
  askAgain();
  EXPECT_THAT(google_->charged, IsEmpty());
  // Exactly one pack, though the store offered the order more than once.
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 100);
  EXPECT_THAT(answers_, ElementsAre("ok"));
}

TEST_F(Purchases, AnAnswerAfterARestartGrantsAndBringsBackThePurchaseData) {
  OpenStore(GameChannel::Google);
  const std::int64_t powers = PlayerGD::r().GetPowerCount();
  // The purchase data goes in with the purchase and no handler is given; the answer arrives in a
  // later run of the game.
  InAppPurchManager::I().Purch(IAPDefine::Powerx15(), "from the summary", {});
  Restart();
  OpenStore(GameChannel::Google);

  // Sent without a charge in the fake, so the grant rests on the answer alone: 3 * 5 = 15 powers.
  FakeGoogle::Deliver(Sku("powerups1"), "A");
  StepFrames(2);
  EXPECT_EQ(PlayerGD::r().GetPowerCount(), powers + 15);
  EXPECT_EQ(IAPDefine::Powerx15().PurchData, "from the summary");
  // The entry is gone once its purchase has been answered, which leaves an empty object and not an
  // empty text.
  EXPECT_EQ(StoredSettings::GetText(InAppPurchManager::goodsDatasKey), "{}");
}

TEST_F(Purchases, AmazonCountsAReceiptOnceAndReportsFailures) {
  IAPGoods& pack = IAPDefine::AllGoods()[kSmallCoinPack];
  // Gives the pack a store id on this channel before the store opens; the updates below name it by
  // that id.
  pack.ChannelInfos["Amazon"].ChannelId = "coins";
  OpenStore(GameChannel::Amazon);
  const std::int64_t coins = PlayerGD::r().CoinCount;

  Buy(pack);
  // Fails the waiting purchase without naming a product; the expected error names "coins", so the
  // request id was enough to find it.
  AnswerAmazon("request", "", "", 3);
  EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);
  Buy(pack);
  AnswerAmazon("request", "first", "", 1);
  // The same receipt as the purchase just granted, now from an update, so it is not counted again.
  AnswerAmazon("update", "first", "coins", 2);
  // Granted although nobody waits for it: the charge message is sent, but the buyer's handler gets
  // no second "ok".
  AnswerAmazon("update", "second", "coins", 2);
  // No product has this id, so neither coins nor messages come of it.
  AnswerAmazon("update", "third", "unknown", 1);

  // Two receipts count, the first and the second, so 2 * 3000 = 6000 coins.
  EXPECT_EQ(PlayerGD::r().CoinCount, coins + 2 * 3000);
  EXPECT_THAT(answers_, ElementsAre("amazon channel buy error:coins", "ok"));
  EXPECT_THAT(heard_, ElementsAre("not 3kcoins", "3kcoins", "3kcoins"));

  StepSeconds(1);
  Scene::AnnounceFocus(false);
  Scene::AnnounceFocus(true);
  EXPECT_EQ(amazon_->updates, 2);

  Restart();
  IAPDefine::AllGoods()[kSmallCoinPack].ChannelInfos["Amazon"].ChannelId = "coins";
  OpenStore(GameChannel::Amazon);
  AnswerAmazon("update", "second", "coins", 2);
  EXPECT_EQ(PlayerGD::r().CoinCount, coins + 2 * 3000) << "a receipt counts once across restarts";
}

TEST_F(Purchases, WithoutAStoreNothingIsSoldAndAStoreThatCannotSellSaysSoAtOnce) {
  OpenStore(GameChannel::None);
  Buy(IAPDefine::AddBall());
  EXPECT_EQ(InAppPurchManager::I().ChannelKey(), "DefaultChannel");
  // Without a channel the buyer hears nothing at all, in contrast to the two stores below, which
  // answer with an error.
  EXPECT_THAT(answers_, IsEmpty());

  // A round's offer locks its Buy, and the round's end, until it hears.
  StoredSettings::SetText(InAppPurchManager::goodsDatasKey, "{torn");
  amazon_->isBroken = true;
  OpenStore(GameChannel::Amazon);
  Buy(IAPDefine::AddBall());
  StepSeconds(2);
  // Two failures are logged: one for the torn purchase data, then the store's own. Neither stops
  // the game from opening.
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::_, HasSubstr("no store")));
  // The product has no id on this channel, so the answer comes from the game and not from the
  // store.
  EXPECT_THAT(std::exchange(answers_, {}), ElementsAre(HasSubstr("not sold")));

  StoredSettings::SetText(InAppPurchManager::goodsDatasKey, "");
  // With an id the product passes that check, and the purchase now fails because the store is
  // still broken.
  IAPDefine::AllGoods()[kSmallCoinPack].ChannelInfos["Amazon"].ChannelId = "coins";
  OpenStore(GameChannel::Amazon);
  Buy(IAPDefine::AllGoods()[kSmallCoinPack]);
  // Installs an empty plugin, so this channel has no store to ask and must still answer the buyer.
  google_ = nullptr;
  OpenStore(GameChannel::Google);
  Buy(IAPDefine::AddBall());
  StepSeconds(2);
  TakeFailures();
  EXPECT_THAT(answers_, ElementsAre("amazon channel buy error:coins", "google channel buy error:" + Sku("addballs")));
  EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);
}

TEST_F(Purchases, ACoinPackNeedsItsWholePriceAndIsSavedAtOnce) {
  const PowerGoods& pack = PowerPacks::All()[1];
  const std::int64_t powers = PlayerGD::r().GetPowerCount();
  PlayerGD::w().CoinCount = 2499;
  // One coin below the price of 2500 is refused, and nothing is taken, as the exact price is then
  // set by hand.
  EXPECT_FALSE(PowerPacks::BuyForCoins(pack));
  PlayerGD::w().CoinCount = 2500;
  EXPECT_TRUE(PowerPacks::BuyForCoins(pack));
  // No frame runs after the purchase, so the price and the 9 powers must have been saved by the
  // call itself.
  Restart();
  EXPECT_EQ(PlayerGD::r().CoinCount, 0);
  EXPECT_EQ(PlayerGD::r().GetPowerCount(), powers + 9);
  // Buying with coins does not remove the ads, unlike the store purchases above.
  EXPECT_FALSE(PlayerGD::r().IsBuyRemoveAd);
}

}  // namespace
