/*
 * Plays the store's screens against the desktop store: what the packs show, where counts and
 * wallet changes are drawn, and what a purchase grants. The fixture starts the game at the map,
 * and each test opens a tab or the list charge screen itself. A pack sold for money goes through
 * BillingDialog, which a test cancels to compare prices only or confirms to be granted the goods.
 * Balances are read from PlayerGD before the purchase and compared after it.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "data/files/file_helper.h"
#include "data/player/player_game_data.h"
#include "drive/node_report.h"
#include "lobby/store/charge_list.h"
#include "lobby/store/store_window.h"
#include "play/play_test.h"
#include "services/purchases/power_packs.h"
#include "services/purchases/products.h"
#include "shell/desktop/desktop_billing.h"
#include "ui/text/number_format.h"

namespace {

using NumberExtention::ToMoneyStr;

class Store : public PlayTest {
 protected:
  Store() {
    StartAtMap().Allow("googleIap");
    Game().Step(3);
  }

  void Open(int tab) {
    GameChargeUICtrl::Show(tab);
    Game().Step(1);
  }

  // The pause lets what the tap opened or closed finish before the next step reads or taps it.
  void TapAndSettle(const std::string& path) {
    Game().Tap(path);
    Game().Step(0.6);
  }
};

TEST_F(Store, EveryPackShowsWhatItChargesAndHolds) {
  for (const int tab : {GameChargeUICtrl::CoinType, GameChargeUICtrl::DiamonType}) {
    const bool isCoins = tab == GameChargeUICtrl::CoinType;
    Open(tab);
    for (int i = 0; i < IAPDefine::kPacksPerCurrency; ++i) {
      const std::string pack = "GoodsList/Pack" + std::to_string(i);
      const std::string amount = ToMoneyStr(isCoins ? IAPDefine::CoinCountList[i] : IAPDefine::DiamonCountList[i]);
      // Selecting the pack comes first, because BuyNow sells whichever pack is selected.
      TapAndSettle(pack);
      TapAndSettle("BuyNow");
      EXPECT_EQ(Game().Text(pack + "/Amount"), amount);
      EXPECT_EQ(Game().Text("BillingDialog/**/Name"), amount + (isCoins ? " Coins" : " Gems"));
      EXPECT_EQ(Game().Text(pack + "/Price"), Game().Text("BillingDialog/Price"));
      // Cancelling buys nothing and clears the way for the tap on the next pack.
      TapAndSettle("BillingDialog/Cancel");
    }
  }

  Open(GameChargeUICtrl::PowerType);
  for (const PowerGoods& goods : PowerPacks::All()) {
    const std::string pack = "BuyButtons/Pack" + std::to_string(goods.goodId);
    // One count is shown for all kinds in the pack, and it is taken from the first.
    EXPECT_EQ(Game().Text(pack + "/Each"), "x" + std::to_string(goods.contant.counts[0]) + " each");
    for (const ItemType kind : goods.contant.types) EXPECT_TRUE(Game().Has(pack + "/Powers/" + ItemKindName(kind)));
    // A pack priced in coins has no billing dialog to compare with, and a tap on it would spend
    // the coins, so only its label is checked.
    if (goods.costType == CostType::Coin) {
      EXPECT_EQ(Game().Text(pack + "/Price"), ToMoneyStr(goods.price));
      continue;
    }
    TapAndSettle(pack);
    EXPECT_EQ(Game().Text(pack + "/Price"), Game().Text("BillingDialog/Price"));
    TapAndSettle("BillingDialog/Cancel");
  }
}

TEST_F(Store, PowerCountsLeaveTheLabelsOnTheirPicturesInSight) {
  Open(GameChargeUICtrl::PowerType);
  // Some pictures carry a label ("x2", "BINGO") along their lower edge, so a count sits above the middle.
  const std::vector<NodeReport> pictures = Game().Tree("PowerButtons");
  ASSERT_EQ(pictures.size(), 9u);
  // Entry 0 is the PowerButtons node itself, so picture 1 goes with Count0 and picture 8 with
  // Count7.
  for (std::size_t i = 1; i < pictures.size(); ++i) {
    const NodeReport count = NodeReport::Of(*Game().Require("PowerCounts/Count" + std::to_string(i - 1)));
    // In these reports y grows downwards, so the sum is the lower edge of the count, and it has to
    // lie above the middle of the picture.
    EXPECT_LT(count.topLeft.y + count.size.y, pictures[i].Center().y) << pictures[i].path;
  }
}

TEST_F(Store, TheWalletsChangesRiseOutOfTheirCountersAsFarAsOnTheMapAndClearOfOtherTexts) {
  Open(GameChargeUICtrl::PowerType);
  const Rect wallet = Game().Require("Wallet")->WorldRect();
  std::vector<Rect> texts;
  for (const NodeReport& node : Game().Tree("Wallet")) {
    if (node.text) texts.push_back(Game().Require("@" + std::to_string(node.id))->WorldRect());
  }
  // It costs coins and brings powers.
  Game().Tap("BuyButtons/Pack0");
  // For each change: where it began, and the counter that it came out of.
  std::map<const Node*, std::pair<Vec2, std::optional<Rect>>> starts;
  float highest = 0;
  // The step is in the loop's header, so frames that are skipped below still advance the game.
  for (int frame = 0; frame < 60; ++frame, Game().Step()) {
    // The overlay that they rise on is made on its first use.
    const Handle<Node> changes = Game().Find("TempObj");
    if (!changes) continue;
    for (const Handle<Node>& change : changes->Children()) {
      if (!change->IsActive()) continue;
      const Vec2 middle = change->WorldRect().Center();
      const auto under = std::ranges::find_if(texts, [&](const Rect& text) { return text.Contains(middle); });
      // try_emplace keeps the first entry for a node, so on later frames this gives back where the
      // change began, not where it is now.
      const auto [start, counter] =
          starts.try_emplace(change.Get(), middle, under == texts.end() ? std::nullopt : std::optional(*under))
              .first->second;
      EXPECT_TRUE(wallet.Contains(middle)) << frame;
      // A change may be over no text or over the counter that it came out of. One that began over
      // no text has no counter, so any text under it fails.
      EXPECT_TRUE(under == texts.end() || (counter && *under == *counter)) << "over another text at " << frame;
      // World y grows upwards, so the difference is how far the change has risen.
      highest = std::max(highest, middle.y - start.y);
    }
  }
  EXPECT_EQ(starts.size(), 2u);
  // As a change on the map rises, at the store's scale.
  EXPECT_GT(highest, 24) << "it rose " << highest;
}

TEST_F(Store, APurchaseIsGrantedOnceAfterTheStoreHasClosed) {
  // The billing dialog outlives the store under it, so the order is confirmed when the screen that
  // began it no longer exists.
  const auto confirmAfterClosing = [this] {
    GameChargeUICtrl::Close();
    Game().WaitGone("GameChargeUI");
    Game().Tap("BillingDialog/Confirm");
    Game().Step(4);
  };
  const std::int64_t gems = PlayerGD::r().DiamonCount;
  const std::int64_t powers = PlayerGD::r().GetPowerCount();

  Open(GameChargeUICtrl::DiamonType);
  TapAndSettle("BuyNow");
  confirmAfterClosing();
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 1000);

  Open(GameChargeUICtrl::PowerType);
  TapAndSettle("BuyButtons/Pack5");
  confirmAfterClosing();
  EXPECT_TRUE(Game().Has("PowerPage"));
  EXPECT_EQ(PlayerGD::r().GetPowerCount(), powers + 30);
}

TEST_F(Store, TheDesktopStoreKeepsBooksThatItCannotReadAsideRatherThanWriteOverThem) {
  const std::filesystem::path books = DataFolder() / DesktopBilling::kOrdersFile;
  // The closing bracket is missing, so this cannot be parsed although its one order looks whole.
  const std::string torn = R"([{"sku":"com.korvessa.corvellian.1000chips","orderId":"DESK-1"})";
  FileHelper::WriteAllBytes(books, torn);
  for (const char* logged : {"desktop store", "parse error"}) Game().Allow(logged);
  const std::int64_t gems = PlayerGD::r().DiamonCount;

  Open(GameChargeUICtrl::DiamonType);
  TapAndSettle("BuyNow");
  TapAndSettle("BillingDialog/Confirm");
  EXPECT_EQ(PlayerGD::r().DiamonCount, gems + 1000);
  EXPECT_EQ(FileHelper::ReadAllBytes(books.string() + ".damaged"), torn);
  // The new order was written to fresh books and removed once granted, which leaves an empty list.
  // The unreadable text is kept unchanged beside it.
  EXPECT_EQ(FileHelper::ReadAllBytes(books), "[]");
}

TEST_F(Store, AListReportsThePackThatItBought) {
  std::vector<std::pair<int, int>> reports;
  ListChargeUICtrl::Show([&](int type, int amount) { reports.emplace_back(type, amount); });
  Game().Step(1);
  TapAndSettle("Menus/Gems");
  TapAndSettle("BuyNow");
  TapAndSettle("BillingDialog/Confirm");
  // Comparing the whole list also shows that the purchase was reported only once.
  EXPECT_EQ(reports, (std::vector{std::pair(ListChargeUICtrl::DimaonType, 1000)}));
}

}  // namespace
