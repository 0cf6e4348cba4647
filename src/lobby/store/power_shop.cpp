/*
 * Shows the stock of each power and sells the packs. A pack with a store product is bought through
 * the purchase manager, and its success comes back through the static BuyPowerSucess(), which
 * finds the page or opens it; a pack for coins is settled on the spot. Both ways end in
 * PlaySucess(), which reads the stock afresh.
 */
#include "lobby/store/power_shop.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/player/pdm.h"
#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "lobby/store/store_window.h"
#include "services/purchases/power_packs.h"
#include "services/purchases/purchase_manager.h"
#include "ui/sound/ui_sound.h"

namespace {

// An entry's position in the table below is also the child index of its counter and its info
// button. Moving an entry without the layout would put counts and tips on the wrong icons.
struct ShownPower {
  ItemType type;
  const char* tip;
};

/// In the order of the layout's counters.
constexpr auto kPowers = std::to_array<ShownPower>({
    {ItemType::DiamondTool, "Reward chips when daubed"},
    {ItemType::CoinTool, "Reward coins when daubed"},
    {ItemType::XpTool, "Reward xp when daubed"},
    {ItemType::AutoSelect1, "Receive one free daub for each card"},
    {ItemType::DoubleXp, "Double all xp you earned"},
    {ItemType::BingoTool, "Receive an immediate bingo when daubed"},
    {ItemType::AutoSelect2, "Receive two free daubs for each card"},
    {ItemType::DoubleAllWin, "Double all rewards except puzzle collections"},
});

constexpr float kTipSeconds = 3;
constexpr float kReopenSeconds = 1;
// Counted from the same moment as the reopening, not after it, so the page has one second to open
// and start before the effects play.
constexpr float kLateSuccessSeconds = 2;

}  // namespace

void BingoShopUICtrl_Base::FindObjs() {
  powerCounts_ = Require("Content/PowerCounts");
  powerButtons_ = Require("Content/PowerButtons");
  buyButtons_ = Require("Content/BuyButtons");
  // The tip's parts are looked up once here, and OnClickPowerItem() then only moves and fills
  // them.
  const Handle<Node> tip = Require("Content/PowerTip");
  powerTip_ = {.root = tip,
               .tipObj = tip->Require("TipObj"),
               .background = tip->Require("TipObj/Background"),
               .tipText = tip->Require<Text>("TipObj/TipText"),
               .leftPos = tip->Require("LeftPos"),
               .rightPos = tip->Require("RightPos")};
  // A counter with its text and an info button for each power, and a buy button for each pack.
  for (int index = 0; index < std::ssize(kPowers); ++index) {
    const Handle<Node> counter = powerCounts_->Child(index);
    if (!counter->GetInTree<Text>()) throw std::out_of_range(counter->Path() + " has no Text");
    powerButtons_->Child(index)->Require<Button>();
  }
  for (const PowerGoods& pack : PowerPacks::All()) buyButtons_->Child(pack.goodId)->Require<Button>();
}

Handle<BingoShopUICtrl> BingoShopUICtrl::I() {
  const Handle<GameChargeUICtrl> window = GameChargeUICtrl::I();
  const Handle<BingoShopUICtrl> page = window ? window->Owner()->GetInTree<BingoShopUICtrl>() : nullptr;
  // A page whose tab has not been shown yet exists in the tree but has not started, so its
  // counters cannot be used.
  return page && page->HasStarted() ? page : nullptr;
}

void BingoShopUICtrl::BuyPowerSucess(const IAPGoods& product) {
  const PowerGoods* pack = PowerPacks::SoldAs(product);
  // Products that are not power packs, such as coins, end here.
  if (!pack) return;
  const auto play = [pack] {
    // The page is looked up again when this runs, as it may have opened or closed since the
    // purchase. If there is none, only the effects are lost.
    if (const Handle<BingoShopUICtrl> page = I()) page->PlaySucess(*pack);
  };
  if (I()) {
    play();
  } else {
    SchudleManger::I().Schudle([] { GameChargeUICtrl::Show(GameChargeUICtrl::PowerType); }, kReopenSeconds);
    SchudleManger::I().Schudle(play, kLateSuccessSeconds);
  }
}

void BingoShopUICtrl::OnStart() {
  for (int index = 0; index < std::ssize(kPowers); ++index) {
    ShowCount(index);
    OnClick(powerButtons_->Child(index)->Require<Button>(), [this, index] { OnClickPowerItem(index); });
  }
  for (const PowerGoods& pack : PowerPacks::All()) {
    // The id is copied into the handler, which outlives the loop's reference.
    OnClick(buyButtons_->Child(pack.goodId)->Require<Button>(), [this, id = pack.goodId] { BuyGoods(id); });
  }
}

// Three outcomes: a pack with a store product starts a purchase, a pack for coins is paid and
// shown at once, and if the coins cannot be taken the store turns to its coin tab.
void BingoShopUICtrl::BuyGoods(int goodId) {
  const PowerGoods& pack = PowerPacks::All().at(goodId);
  if (const IAPGoods* product = PowerPacks::GoodIdToStroeId(goodId)) {
    // The answer arrives through BuyPowerSucess().
    InAppPurchManager::I().Purch(*product, {});
  } else if (PowerPacks::BuyForCoins(pack)) {
    PlaySucess(pack);
  } else {
    GameChargeUICtrl::Show(GameChargeUICtrl::CoinType);
  }
}

// Call only after the pack has been granted: the new counts are read from the player's data, not
// added up here.
void BingoShopUICtrl::PlaySucess(const PowerGoods& pack) {
  UISoundCtrl::PlaySound(SoundType::bonus_get);
  for (int index = 0; index < std::ssize(kPowers); ++index) {
    // Powers that the pack does not contain keep their counter still.
    if (std::ranges::count(pack.contant.types, kPowers[index].type) == 0) continue;
    ShowCount(index);
    AnimationExtension::OrderPlay(powerCounts_->Child(index)->Get<Animation>());
  }
}

void BingoShopUICtrl::ShowCount(int index) {
  powerCounts_->Child(index)->GetInTree<Text>()->SetText(std::to_string(PDM::GetPowerCount(kPowers[index].type)));
}

void BingoShopUICtrl::OnClickPowerItem(int index) {
  const Handle<Node> button = powerButtons_->Child(index);
  // A button right of its parent's origin opens the tip to the left, to keep it on the screen. At
  // x = 120 the tip takes `leftPos` with the background as drawn; at x = -120 or 0 it takes
  // `rightPos` with the background mirrored.
  const bool opensLeft = button->LocalPosition().x > 0;
  powerTip_.root->SetActive(true);
  powerTip_.root->SetWorldPosition(button->WorldPosition());
  powerTip_.tipObj->SetLocalPosition((opensLeft ? powerTip_.leftPos : powerTip_.rightPos)->LocalPosition());
  powerTip_.background->SetScale({opensLeft ? 1 : -1, 1});
  powerTip_.tipText->SetText(kPowers[index].tip);

  const Callback<> hide = Bind(this, &BingoShopUICtrl::HideTip);
  // Drops the hiding left over from an earlier click. With clicks at 0 and 2 seconds the tip goes
  // at 5; otherwise the first click would hide it at 3.
  SchudleManger::I().UnSchudle(hide);
  SchudleManger::I().Schudle(hide, kTipSeconds);
}
