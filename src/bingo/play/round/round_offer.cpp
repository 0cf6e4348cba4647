/*
 * Runs a purchase dialog from Show to the answer for whoever opened it. The state goes from Hidden
 * to Open to Closing and back, while isPurchasing_ records separately that the store still owes an
 * answer. FinishClosing answers when no purchase is pending; otherwise OnStoreAnswer does so
 * later, which lets a purchase outlast its dialog.
 */
#include "bingo/play/round/round_offer.h"

#include <utility>

#include <fmt/format.h>

#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"
#include "shell/services/purchases/purchase_manager.h"

namespace {

constexpr float kCloseSeconds = 0.5f;
constexpr int kCentsPerDollar = 100;

std::string BuyLabel(const IAPGoods& goods) {
  const int cents = goods.GetPrice(InAppPurchManager::I().ChannelKey());
  // The cents are padded to two digits, so 1005 reads "Buy $10.05". A price of zero or less is
  // left out.
  return cents > 0 ? fmt::format("Buy ${}.{:02}", cents / kCentsPerDollar, cents % kCentsPerDollar) : "Buy";
}

}  // namespace

RoundOffer::RoundOffer(Handle<Node> dialog, const IAPGoods& goods, Callback<bool> onStoreAnswer)
    : dialog_(std::move(dialog)), goods_(goods), onStoreAnswer_(std::move(onStoreAnswer)) {
  dialog_->Require<Button>("Content/Buy")->onClick.Add(Bind(this, &RoundOffer::Buy));
  for (const char* path : {"Content/NoBuy", "Content/Close"}) {
    dialog_->Require<Button>(path)->onClick.Add(this, [this] { Answer(false); });
  }
}

void RoundOffer::Show(Callback<bool> answer) {
  if (state_ != State::Hidden) return;
  state_ = State::Open;
  answer_ = std::move(answer);
  dialog_->Require<Text>("Content/Buy/Text")->SetText(BuyLabel(goods_));
  dialog_->SetActive(true);
  AnimationExtension::OrderPlay(dialog_->Require("Content")->Get<Animation>());
}

void RoundOffer::Buy() {
  if (state_ != State::Open || isPurchasing_ || !InAppPurchManager::I().HasChannel()) return;
  // Set before the store is called, because OnStoreAnswer drops an answer that finds this flag
  // unset.
  isPurchasing_ = true;
  dialog_->Require<Button>("Content/Buy")->SetInteractable(false);
  InAppPurchManager::I().Purch(goods_, Guard(this, [this](bool isOk, const std::string&) { OnStoreAnswer(isOk); }));
}

void RoundOffer::OnStoreAnswer(bool isOk) {
  // The store may also answer for a purchase of an earlier run, which no round waits for.
  if (!std::exchange(isPurchasing_, false)) return;
  dialog_->Require<Button>("Content/Buy")->SetInteractable(true);
  if (isOk) {
    Answer(true);
  } else if (state_ == State::Hidden) {
    // The round is still waiting here, as FinishClosing held its answer back. If the dialog is
    // still closing, FinishClosing will answer instead, now that the flag is clear.
    answer_(false);
  }
  // Otherwise the dialog stays, and the player may try again.
  onStoreAnswer_(isOk);
}

// Once bought, later calls change nothing, so a refusal can't undo a purchase. While the dialog is
// closing, just isBought_ is updated, and FinishClosing reports it.
void RoundOffer::Answer(bool isBuy) {
  if (isBought_) return;
  isBought_ = isBuy;
  if (state_ == State::Open) {
    Close();
  } else if (state_ == State::Hidden && isBuy) {
    answer_(true);
  }
}

void RoundOffer::Withdraw() {
  answer_ = nullptr;
  if (state_ == State::Open) Close();
}

void RoundOffer::Close() {
  state_ = State::Closing;
  AnimationExtension::ReserverPlay(dialog_->Require("Content")->Get<Animation>());
  // The dialog stays active for this half second, which gives the closing clip time to play.
  SchudleManger::I().Schudle(Bind(this, &RoundOffer::FinishClosing), kCloseSeconds, dialog_);
}

void RoundOffer::FinishClosing() {
  state_ = State::Hidden;
  dialog_->SetActive(false);
  if (!isPurchasing_) answer_(isBought_);
}
