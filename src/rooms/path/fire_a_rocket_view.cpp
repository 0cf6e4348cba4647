// FireArocket's card: every daub lays a piece of walkway, and when the pilot has reached the rocket it lifts off.
#include "platform/animation/animation.h"
#include "rooms/path/fire_a_rocket.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "rooms/views/walking_view.h"

namespace rooms {
namespace {

constexpr float kLiftOffSeconds = 1;

// Looks up the nodes that the card's animations move or switch on, so that FireArocketPanelCtrl
// can work with handles and needs no paths.
class FireArocketCtrl_Base : public WalkingView {
 protected:
  void FindObjs() override {
    people_ = Require("TempContaner/People");
    rocket_ = Require("CollectPart/Rocket");
    rocketFire_ = Require("CollectPart/Rocket/RocketFire");
    // The picture that the pad's cell makes room for.
    rocket_->Require("Ship");
    rocketTarget_ = Require("CollectPart/RocketTarget");
    padHint_ = Require("Hints/Pad");
  }

  Handle<Node> people_;
  Handle<Node> rocket_;
  Handle<Node> rocketFire_;
  Handle<Node> rocketTarget_;
  Handle<Node> padHint_;
};

class FireArocketPanelCtrl : public FireArocketCtrl_Base {
 protected:
  // Runs for each cell as the card is set up. The base set-up comes first, and then the rocket's
  // cell alone gets the pad hint and makes room for the ship's picture.
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    WalkingView::InitBingoGrideNode(cell, object);
    if (!HasRocket(cell)) return;
    ShowHint(cell, padHint_);
    cell.MakeRoomFor(rocket_->Require("Ship"));
  }

  // AddLiftOff shrinks people_ at the end, so the node that walks has to be this one and not a
  // copy.
  Handle<Node> PlaceFigure() override { return MoveOnto(CellOfKind(kPilotStart), people_); }

  // Figure() is called for its effect alone, when the daub finds the pilot's cell, and before the
  // result is queued, so that there is a pilot to walk. Only a result with a walk joins the queue,
  // so a daub that moves nobody adds no pause there.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsSpecial(*result->Node)) Figure();
    if (HasRocket(CellOf(*result))) rocket_->Require<Animation>()->Play("RollOut");
    if (!WalkOf(*result).empty()) nodeSelectAnimationResults.push_back(result);
    WalkingView::DoNodeSelectSpecilAction(result);
  }

  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override {
    AddWalk(sequence.Wait(kPauseSeconds), *result, WalkOf(*result));
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &FireArocketPanelCtrl::AddLiftOff));
  }

 private:
  // Compares addresses, not contents: the cell must hold the very node that RocketCell picks out
  // of this card.
  bool HasRocket(const BingoGridNode& cell) const { return cell.NodeData.Get() == &RocketCell(*PanelData()); }

  // The sound and the fire start while the finale is being built, ahead of its tweens. The rocket
  // then moves for one second while the pilot shrinks to nothing, and the strip celebrates after
  // that.
  void AddLiftOff(TweenSequence& finale) {
    PlaySpecilSound("fire_a_rocket");
    rocketFire_->SetActive(true);
    finale.Append(Tweens::Move(rocket_, rocketTarget_->LocalPosition(), kLiftOffSeconds).Ease(Ease::InOutCubic))
        .Join(Tweens::Scale(people_, 0.f, kPopSeconds))
        .Call([this] { CelebrateInStrip(); });
  }
};

}  // namespace

void AddFireArocketView(ComponentTable& table) { table.Add<FireArocketPanelCtrl>("FireArocketPanelCtrl"); }

}  // namespace rooms
