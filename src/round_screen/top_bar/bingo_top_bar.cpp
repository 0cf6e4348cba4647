/*
 * Binds the counters and the picture of a top bar, and offers static calls that let other screens
 * aim rewards at the registered bar. OnEnable() registers the bar and OnDisable() takes it out
 * again; a frame after enabling, Connect() subscribes to the sync and account messages and fills
 * the bar. Counter changes travel as messages, so LerpChangeItem() needs no bar, while CounterOf()
 * and Xp flights do.
 */
#include "round_screen/top_bar/bingo_top_bar.h"

#include "data/player/player_data.h"
#include "data/player/player_options.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/services/instance_registry.h"
#include "platform/scene/properties.h"
#include "round_screen/play_hooks.h"
#include "services/player/avatars.h"
#include "ui/overlay/tip_manager.h"
#include "ui/top_bar/avatar_widget.h"
#include "ui/top_bar/top_bar.h"

namespace {

void OpenStore(StoreTab tab, const std::string& operation) {
  PlayHooks::I().showStore(tab);
  PlayerGOD::r().AddOpration(operation);
}

// A failed choice leaves the present picture alone. The new code is stored before the message goes
// out, so listeners that read the player's data find the new picture.
void ChoosePhoto(PlayerHeadPicCtrl& /*widget*/) {
  PCF::LocalCoustomHeadPic([](bool isOk, const std::string& code) {
    if (!isOk) return;
    PlayerData::w().HeadPic = code;
    MessageManger::SendMessage(ProjectMessage::HeadPicChange);
  });
}

}  // namespace

void BingoClassicTopBarCtrl_Base::Describe(Properties& properties) {
  properties("coin", coin_);
  properties("diamond", diamond_);
  properties("power", power_);
}

void BingoClassicTopBarCtrl_Base::FindObjs() {
  // A button already set from the layout is kept; the child of the fixed name is only looked up
  // when the layout gave none.
  if (!coin_) coin_ = Require<Button>("Coin");
  if (!diamond_) diamond_ = Require<Button>("Diamond");
  if (!power_) power_ = Require<Button>("Power");
  playerHeadPic_ = Require("PlayerHeadPic");
}

void BingoClassicTopBarCtrl_Base::InitUIEvent() {
  OnClick(coin_, &BingoClassicTopBarCtrl_Base::OnCoinClick);
  OnClick(diamond_, &BingoClassicTopBarCtrl_Base::OnDiamondClick);
  OnClick(power_, &BingoClassicTopBarCtrl_Base::OnPowerClick);
}

Handle<VQTopBarCtrl> VQTopBarCtrl::I() { return SingleInstanceManager::I().GetInstance<VQTopBarCtrl>(); }

void VQTopBarCtrl::FlyObj(ItemType kind, int count, Vec2 startPos, float useTime) {
  if (kind == ItemType::Coin) {
    TopBarCtrl::FlyCoin(startPos, count, useTime);
  } else if (kind == ItemType::Diamond) {
    TopBarCtrl::FlyDiamon(startPos, count, useTime);
  } else if (kind == ItemType::Power) {
    TopBarCtrl::FlyPower(startPos, count, useTime);
  } else if (kind == ItemType::Xp && I()) {
    // Xp has no counter button, so its icons fly to the level text beside the picture. Without a
    // bar there is no target, and the flight is left out.
    const Vec2 level = I()->headPicCtrl->LevelText->Owner()->WorldPosition();
    TipUIManagerCtrl::MultipleFlyObj(FlyObjType::Xp, startPos, level, count).SetTime(useTime).Start();
  }
}

Handle<Node> VQTopBarCtrl::CounterOf(ItemType kind) {
  const Handle<VQTopBarCtrl> bar = I();
  if (!bar) return {};
  if (kind == ItemType::Coin) return bar->coin_->Owner();
  if (kind == ItemType::Diamond) return bar->diamond_->Owner();
  if (kind == ItemType::Power) return bar->power_->Owner();
  // Gives the parent of the level text, so that the caller gets the whole level bar and not just
  // its label.
  if (kind == ItemType::Xp && bar->headPicCtrl->LevelText) return bar->headPicCtrl->LevelText->Owner()->Parent();
  return {};
}

void VQTopBarCtrl::LerpChangeItem(ItemType kind, double start, double end) {
  // The casts drop any fraction, which suits counts: 10.9 becomes 10. Xp must not use these
  // values, since a run from 0.25 to 0.5 of a level would turn into 0 to 0; it sends its own
  // floats below.
  const CountChange counts{static_cast<std::int64_t>(start), static_cast<std::int64_t>(end)};
  if (kind == ItemType::Coin) {
    MessageManger::SendMessage(ProjectMessage::CoinCountChange, counts);
  } else if (kind == ItemType::Diamond) {
    MessageManger::SendMessage(ProjectMessage::DiamonCountChange, counts);
  } else if (kind == ItemType::Power) {
    MessageManger::SendMessage(ProjectMessage::PowerDataChange, counts);
  } else if (kind == ItemType::Xp) {
    MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange,
                               ProgressChange{static_cast<float>(start), static_cast<float>(end)});
  }
}

void VQTopBarCtrl::UpdateUI() {
  if (const Handle<TopBarCtrl> counters = TopBarCtrl::I()) counters->UpdateWealthText();
}

void VQTopBarCtrl::OnAwake() {
  BingoClassicTopBarCtrl_Base::OnAwake();
  // Has to follow the base call, since playerHeadPic_ is empty until the binding has filled it.
  headPicCtrl = playerHeadPic_->Require<PlayerHeadPicCtrl>();
}

void VQTopBarCtrl::OnStart() { headPicCtrl->SetClickHeadButton(&ChoosePhoto); }

void VQTopBarCtrl::OnEnable() {
  SingleInstanceManager::I().AddInstance(this);
  SchudleManger::I().NextFrame(Bind(this, &VQTopBarCtrl::Connect));
}

void VQTopBarCtrl::OnDisable() {
  // Ends the subscriptions, but not a Connect() that is still waiting for the next frame; that one
  // checks IsRunning() for itself.
  MessageManger::RemoveEvent(this);
  SingleInstanceManager::I().DestroyInstance(this);
}

void VQTopBarCtrl::Connect() {
  // The bar may have been switched off, or off and on again, in the frame since this was asked for.
  MessageManger::RemoveEvent(this);
  if (!IsRunning()) return;
  // If the bar goes on, off and on within a frame, Connect() can run twice. As each run removes
  // the old subscriptions first, one set remains.
  MessageManger::AddEvent(this, {ProjectMessage::SyncDataFinish_S2C, ProjectMessage::OnChangeAcount},
                          &VQTopBarCtrl::ShowPlayer);
  // Messages sent before the subscription were missed, so the bar is filled once without waiting
  // for one.
  ShowPlayer();
}

void VQTopBarCtrl::ShowPlayer() {
  // The counters are optional here, and the picture is refreshed with or without them.
  if (const Handle<TopBarCtrl> counters = TopBarCtrl::I()) counters->InitUI();
  headPicCtrl->InitSelf();
}

void VQTopBarCtrl::OnCoinClick() { OpenStore(StoreTab::Coins, "IAPCoin"); }

void VQTopBarCtrl::OnDiamondClick() { OpenStore(StoreTab::Gems, "IAPDiamon"); }

void VQTopBarCtrl::OnPowerClick() { OpenStore(StoreTab::Powers, "IAPPower"); }
