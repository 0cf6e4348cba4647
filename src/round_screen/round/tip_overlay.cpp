/*
 * Runs the overlay of a round as timed steps that report back through the callbacks they are
 * given. Both count-ins share ShowReadingTip, which shows one child of the reading tip and calls
 * back when its time is up. The offers are two RoundOffer objects, to which the methods for
 * showing, answering and asking pass their calls on. They are made in FindObjs and are null until
 * then, so none of those methods may be called earlier.
 */
#include "round_screen/round/tip_overlay.h"

#include "core/run_state.h"
#include "framework/animation/clip_helpers.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "round_screen/cards/bingo_grid.h"
#include "round_screen/round/round_offer.h"
#include "services/purchases/products.h"
#include "ui/effects/ui_animation.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/sound/sound_type.h"

namespace {

constexpr float kBeatSeconds = 1;
constexpr int kCountInBeats = 4;

Handle<VesperQuillTipUICtrl>& Newest() { return RunState<Handle<VesperQuillTipUICtrl>>(); }

}  // namespace

void BingoGameMainTipUICtrl_Base::FindObjs() {
  readingTip_ = Require("ReadingTip");
  rocketAnimation_ = Require("RocketAnimation");
  buyRocket_ = Require("BuyRocket");
  buyAddBall_ = Require("BuyAddBall");
  tempContaner_ = Require("TempContaner");
  gameOverTip_ = Require("GameOverTip");
}

Handle<VesperQuillTipUICtrl> VesperQuillTipUICtrl::I() { return Newest(); }

void VesperQuillTipUICtrl::FindObjs() {
  BingoGameMainTipUICtrl_Base::FindObjs();
  read123_ = readingTip_->Require("Read123");
  // The offers find their buttons as the round screen loads.
  const Callback<bool> onAnswer = Guard(this, [this](bool isOk) { onStoreAnswer(isOk); });
  addBallOffer_ = std::make_shared<RoundOffer>(buyAddBall_, IAPDefine::AddBall(), onAnswer);
  rocketOffer_ = std::make_shared<RoundOffer>(buyRocket_, IAPDefine::Rocket(), onAnswer);
}

void VesperQuillTipUICtrl::OnAwake() {
  BingoGameMainTipUICtrl_Base::OnAwake();
  Newest() = this;
}

void VesperQuillTipUICtrl::ShowReadingTip(std::string_view name, float seconds, Callback<> callback) {
  // Switches off every child but the named one, so a tip shown earlier cannot remain beside the
  // new one.
  for (const Handle<Node>& child : readingTip_->Children()) child->SetActive(child->Name() == name);
  readingTip_->SetActive(true);
  const auto finish = [this, callback] {
    // Hidden before the callback runs. The other way round, a callback that shows the next tip
    // would have it hidden again at once.
    readingTip_->SetActive(false);
    callback();
  };
  SchudleManger::I().Schudle(finish, seconds, this);
}

void VesperQuillTipUICtrl::ShowReading123(Callback<> callback) {
  VQPCD::Play321Go();
  const Handle<UIAnimation> beats = read123_->Add<UIAnimation>();
  beats->m_TimeInterval = kBeatSeconds;
  // Four beats of one second make the four seconds of the count-in. The animation is added anew
  // for each count-in, so it is removed at the end and does not pile up on the node.
  ShowReadingTip("Read123", kCountInBeats * kBeatSeconds, [beats, callback] {
    beats->Remove();
    callback();
  });
}

void VesperQuillTipUICtrl::ShowReadGo(Callback<> callback) {
  VQPCD::PlayReadyGo();
  ShowReadingTip("ReadGo", kBeatSeconds, std::move(callback));
}

void VesperQuillTipUICtrl::ShowBuyAddBallUI(Callback<bool> buyCallBack) { addBallOffer_->Show(std::move(buyCallBack)); }

void VesperQuillTipUICtrl::ShowBuyRocketUI(Callback<bool> buyCallBack) { rocketOffer_->Show(std::move(buyCallBack)); }

void VesperQuillTipUICtrl::BuyAddBallCallBack(bool isBuy) { addBallOffer_->Answer(isBuy); }

void VesperQuillTipUICtrl::BuyRoketCallBack(bool isBuy) { rocketOffer_->Answer(isBuy); }

void VesperQuillTipUICtrl::WithdrawOffers() {
  // Both are withdrawn, whichever of them was shown, so that neither can be answered once the
  // round is over.
  addBallOffer_->Withdraw();
  rocketOffer_->Withdraw();
}

bool VesperQuillTipUICtrl::IsRocketBought() const { return rocketOffer_->IsBought(); }

bool VesperQuillTipUICtrl::IsPurchasing() const {
  return addBallOffer_->IsPurchasing() || rocketOffer_->IsPurchasing();
}

bool VesperQuillTipUICtrl::IsOfferOpen() const {
  // Wider than IsPurchasing: an offer that is on show but for which nothing has been bought yet is
  // open without purchasing.
  return addBallOffer_->IsAwaitingAnswer() || rocketOffer_->IsAwaitingAnswer();
}

void VesperQuillTipUICtrl::ShowRocketAnimation(Vec2 startPos, Vec2 endPos, float time,
                                               const std::vector<BingoGridNode*>& cells,
                                               Callback<BingoGridNode&> onRocketReach) {
  const Handle<Node> rocket = Util::CreateObj(rocketAnimation_, tempContaner_, startPos);
  // The callback keeps its own copy of the list across updates and empties a slot once its cell is
  // reported, so no cell is reported twice. The caller's list stays as it was.
  const auto reportPassed = [rocket, onRocketReach, ahead = cells]() mutable {
    for (BingoGridNode*& cell : ahead) {
      // Only the height counts: a cell at 2 is reported at the first update that finds the rocket
      // above 2, however far to the side it is. Cells that start out below the rocket are reported
      // at the first update.
      if (cell && cell->NodeObj->WorldPosition().y < rocket->WorldPosition().y) {
        // Not reached when no cells are given, so the empty default callback is never called.
        onRocketReach(*std::exchange(cell, nullptr));
      }
    }
  };
  Tweens::MoveWorld(rocket, endPos, time).OnUpdate(reportPassed).Then([rocket] { rocket->Destroy(); });
}

void VesperQuillTipUICtrl::ShowGameOverTip() {
  VQPCD::PlaySound(SoundType::round_over);
  gameOverTip_->SetActive(true);
  const Handle<Animation> banner = gameOverTip_->Child(0)->Require<Animation>();
  AnimationExtension::OrderPlay(banner);
  // The banner goes when its clip has played through. The round screen does not wait for this but
  // counts its own kGameOverTipSeconds, so a longer clip needs a longer time there.
  SchudleManger::I().Schudle([this] { gameOverTip_->SetActive(false); }, banner->Length(), this);
}
