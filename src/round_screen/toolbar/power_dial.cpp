/*
 * Mirrors the state of the round's powers. State messages carry the state before and after, from
 * which UpdatePowerState decides which parts are seen; charge messages move the progress image,
 * and a callback empties the cooling image. The constructor subscribes and then applies the
 * present state itself, since messages tell only of changes. The owner must remove the dial's
 * message handlers, as the tool bar does in OnDestroy.
 */
#include "round_screen/toolbar/power_dial.h"

#include <utility>

#include "data/player/sample_data_key.h"
#include "data/store/account_data_manager.h"
#include "framework/animation/clip_helpers.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/appearance.h"
#include "platform/animation/tweens.h"
#include "round_engine/config/round_options.h"
#include "round_engine/powers/bingo_powers.h"
#include "ui/assets/bingo_assets.h"
#include "ui/overlay/tip_manager.h"

namespace {
constexpr float kChargeSeconds = 0.5f;
}

PowerDial::PowerDial(Handle<Node> self, BingoPowers& powers)
    : powers_(powers),
      self_(std::move(self)),
      progress_(self_->Require<Image>("Progress")),
      powerUp_(self_->Require("PowerUp")),
      cooling_(self_->Require<Image>("Cooling")),
      powerIcon_(self_->Require("PowerIcon")),
      itemIcon_(self_->Require<Image>("PowerIcon/ItemIcon")),
      noPower_(self_->Require("NoPower")) {
  MessageManger::AddEvent(this, BingoGameEvent::PowerStateChange, &PowerDial::UpdatePowerState);
  MessageManger::AddEvent(this, BingoGameEvent::PowerChargeUpdate,
                          [this](const ChargeChange& charge) { SetPowerSliderValue(charge.now, /*isAni=*/true); });
  // The callback holds the image and not the dial. It is given the share that has passed: 0.25
  // leaves the image three quarters full.
  powers.OnCoolUpdate.Add(cooling_, [cooling = cooling_](float passed) { cooling->SetFillAmount(1 - passed); });
  // With None as the state before, the steps for leaving PowerUp are skipped on a dial that has
  // shown nothing yet.
  UpdatePowerState({PowerState::None, powers.NowState()});
}

void PowerDial::RequireParts(const Handle<Node>& self) {
  self->Require<Image>("Progress");
  self->Require("PowerUp");
  self->Require<Image>("Cooling");
  self->Require("PowerIcon");
  self->Require<Image>("PowerIcon/ItemIcon");
  self->Require("NoPower");
}

void PowerDial::UpdatePowerState(const PowerStateChange& change) {
  using enum PowerState;
  const bool hasPower = change.now == Charging || change.now == PowerUp;
  cooling_->Owner()->SetActive(change.now == Cooling);
  powerUp_->SetActive(change.now == PowerUp);
  noPower_->SetActive(change.now == NoPower);

  const Handle<Animation> ready = powerIcon_->Get<Animation>();
  // Leaving PowerUp resets the animation before the icon may be hidden below, and removes the hand
  // that pointed at it.
  if (change.before == PowerUp) {
    AnimationExtension::MyStop(ready, /*isRest=*/true);
    if (handTip_) handTip_->Destroy();
  }
  powerIcon_->SetActive(hasPower);
  progress_->Owner()->SetActive(hasPower);

  if (change.now == PowerUp) {
    itemIcon_->SetColor(kWhite);
    AnimationExtension::OrderPlay(ready);
    ShowHandTip();
    // Leaves the progress alone, so that the last charge can finish its animation; the code below
    // would set it to 0.
    return;
  }
  SetPowerSliderValue(change.now == Cooling ? powers_->ChargeFullNeed() : 0, /*isAni=*/false);
  if (change.now == Charging) {
    TransformExtensions::SetImageSprite(itemIcon_->Owner(), VQPCD::LoadItemTypeSprite(powers_->NowUseType().Type));
    itemIcon_->SetColor(BingoPCD::ToolsOnGirdColor);
  }
}

void PowerDial::SetPowerSliderValue(int value, bool isAni) {
  // Both sides are cast because whole numbers would lose the share: 3 of 4 is 0.75, but 0 as
  // integers.
  const float share = static_cast<float>(value) / static_cast<float>(powers_->ChargeFullNeed());
  // Ends the running animation at its target, so that it can't overwrite the new value and the
  // next one starts from the right place.
  chargeTween_.Complete();
  if (isAni) {
    chargeTween_ = Tweens::Fill(progress_, share, kChargeSeconds);
  } else {
    progress_->SetFillAmount(share);
  }
}

void PowerDial::ShowHandTip() {
  // DismissHandTip stores the 1, so the hand returns in later rounds until the player has tapped
  // the icon under it.
  if (AccountDataManager::GetInt(SampleDataKey::IsTipUsePower) == 1) return;
  handTip_ = TipUIManagerCtrl::I().GetHandTip(self_, self_->WorldPosition());
}

void PowerDial::DismissHandTip() {
  if (!handTip_) return;
  handTip_->Destroy();
  AccountDataManager::SetInt(SampleDataKey::IsTipUsePower, 1);
  TipUIManagerCtrl::I().HiddenHandTip();
}
