/*
 * Shows a purchase offer and passes the outcome to the round at most once. The dialog goes from
 * Hidden to Open to Closing and back, while isPurchasing_ runs beside it, since the player may
 * close the dialog before the store answers. A successful purchase is reported at once; a refusal
 * waits until the dialog is hidden and no purchase is pending. A time limit stands in for a store
 * that stays silent.
 */
#include "round_screen/round/round_offer.h"

#include <utility>

#include <fmt/format.h>

#include "framework/animation/clip_helpers.h"
#include "framework/config/logger.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/game_settings.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"
#include "round_engine/config/round_options.h"
#include "services/purchases/purchase_manager.h"

namespace {

constexpr float kCloseSeconds = 0.5f;
constexpr int kCentsPerDollar = 100;

/// How long a round waits for the store's answer before it goes on without it.
float StoreWaitSeconds() {
  const float setting = GameSettings::Float("roundStoreWaitSeconds");
  // A setting of zero or less counts as not set.
  return setting > 0 ? setting : static_cast<float>(BingoPCD::CountDownInValue());
}

std::string BuyLabel(const IAPGoods& goods) {
  const int cents = goods.GetPrice(InAppPurchManager::I().ChannelKey());
  // 1205 cents give 12 and 5, and the padding to two digits makes that "Buy $12.05". Without a
  // price the label is just "Buy".
  return cents > 0 ? fmt::format("Buy ${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar) : "Buy";
}

}  // namespace

RoundOffer::RoundOffer(Handle<Node> dialog, const IAPGoods& goods, Callback<bool> onStoreAnswer)
    : dialog_(std::move(dialog)), goods_(goods), onStoreAnswer_(std::move(onStoreAnswer)) {
  dialog_->Require<Button>("Content/Buy")->onClick.Add(Bind(this, &RoundOffer::Buy));
  for (const char* path : {"Content/NoBuy", "Content/Close"}) {
    dialog_->Require<Button>(path)->onClick.Add(this, [this] { Answer(false); });
  }
  // What showing the offer fills in.
  dialog_->Require<Text>("Content/Buy/Text");
}

void RoundOffer::Show(Callback<bool> answer) {
  // While the dialog is open or closing, the new callback is dropped and the earlier one stays.
  if (state_ != State::Hidden) return;
  state_ = State::Open;
  answer_ = std::move(answer);
  dialog_->Require<Text>("Content/Buy/Text")->SetText(BuyLabel(goods_));
  dialog_->SetActive(true);
  AnimationExtension::OrderPlay(dialog_->Require("Content")->Get<Animation>());
}

RoundOffer::~RoundOffer() { StopWaiting(); }

void RoundOffer::Buy() {
  if (state_ != State::Open || isPurchasing_ || !InAppPurchManager::I().HasChannel()) return;
  isPurchasing_ = true;
  dialog_->Require<Button>("Content/Buy")->SetInteractable(false);
  SchudleManger::I().Schudle(Bind(this, &RoundOffer::GiveUp), StoreWaitSeconds(), dialog_);
  // Comes last, so that an answer given during the call itself finds isPurchasing_ set and the
  // timer there to be removed.
  InAppPurchManager::I().Purch(goods_, Guard(this, [this](bool isOk, const std::string&) { OnStoreAnswer(isOk); }));
}

void RoundOffer::GiveUp() {
  if (!isPurchasing_) return;
  CLoger::Log("The store has not answered for \"" + goods_.GameId + "\" in time, and the round goes on without it");
  // Has to come before OnStoreAnswer(), which clears the flag that StopWaiting() tests.
  StopWaiting();
  OnStoreAnswer(false);
}

void RoundOffer::StopWaiting() const {
  if (!isPurchasing_) return;
  // Asks for an existing store only, because the destructor comes through here too.
  if (const Handle<InAppPurchManager> store = InAppPurchManager::Existing()) store->StopWaiting(goods_);
}

void RoundOffer::OnStoreAnswer(bool isOk) {
  // The store may also answer for a purchase of an earlier run, which no round waits for.
  if (!std::exchange(isPurchasing_, false)) return;
  SchudleManger::I().UnSchudle(Bind(this, &RoundOffer::GiveUp));
  dialog_->Require<Button>("Content/Buy")->SetInteractable(true);
  if (isOk) {
    // The store has been told that it is delivered, so it is given now, while the dialog closes.
    isBought_ = true;
    Reply(true);
    // The reply may have withdrawn the offer, so the state is tested again. FinishClosing()
    // replies once more, but answer_ is empty by then.
    if (state_ == State::Open) Close();
  } else if (state_ == State::Hidden) {
    // The player closed the dialog during the purchase, and FinishClosing() left the reply to this
    // place. If it is still closing, FinishClosing() will give it.
    Reply(false);
  }
  // Otherwise the dialog stays, and the player may try again.
  onStoreAnswer_(isOk);
}

void RoundOffer::Answer(bool isBuy) {
  if (isBought_) return;
  isBought_ = isBuy;
  if (state_ == State::Open) {
    Close();
  } else if (state_ == State::Hidden && isBuy) {
    Reply(true);
  }
}

void RoundOffer::Withdraw() {
  // Emptied first, so that nothing that follows, the end of the closing included, reports to the
  // round.
  answer_ = nullptr;
  StopWaiting();
  isPurchasing_ = false;
  if (state_ == State::Open) Close();
}

void RoundOffer::Close() {
  state_ = State::Closing;
  AnimationExtension::ReserverPlay(dialog_->Require("Content")->Get<Animation>());
  SchudleManger::I().Schudle(Bind(this, &RoundOffer::FinishClosing), kCloseSeconds, dialog_);
}

void RoundOffer::FinishClosing() {
  state_ = State::Hidden;
  dialog_->SetActive(false);
  if (!isPurchasing_) Reply(isBought_);
}

void RoundOffer::Reply(bool isBought) {
  // Emptied before the call, so that the callback runs once and may itself call Show() with a new
  // one.
  if (const Callback<bool> answer = std::exchange(answer_, nullptr)) answer(isBought);
}
