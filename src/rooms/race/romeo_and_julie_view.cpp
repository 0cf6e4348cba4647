// RomeoAndJulie's card: each token flies to its lover, who takes a step towards the middle of the bridge.
#include <algorithm>
#include <vector>

#include "framework/animation/clip_helpers.h"
#include "framework/nodes/appearance.h"
#include "rooms/race/romeo_and_julie.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

using TransformExtensions::SwapState;

// AddFinale waits for this as well as the flight, so that the last step is over before the heart
// appears.
constexpr float kStepSeconds = 0.3f;

// One lover's nodes, with the steps put in walking order once, so that LightSteps and WalkTo need
// not know which side the lover starts from.
struct PlayerItem_IC {
  PlayerItem_IC(const Handle<Node>& item, bool walksLeft)
      : progress(item->Require("Progress")),
        headPic(item->Require("HeadPic")),
        icon(item->Require("Icon")),
        steps(progress->Children()) {
    if (walksLeft) std::ranges::reverse(steps);
    // Each step shows whether the lover has reached it.
    for (const Handle<Node>& step : steps) {
      step->Require("On");
      step->Require("Off");
    }
  }

  // Sets every step, lit or not, so it needs no earlier state: a count of 3 lights indexes 0 to 2
  // and turns off the rest.
  void LightSteps(int count) const {
    for (int index = 0; const Handle<Node>& step : steps) SwapState(step, index++ < count);
  }

  /// `step` counts from 1.
  void WalkTo(int step) const {
    // A step of 0 must not come here: it lights nothing, and the index below would wrap round and
    // make at() throw.
    LightSteps(step);
    Tweens::MoveX(headPic, PlaceOf(steps.at(static_cast<std::size_t>(step - 1)), headPic).x, kStepSeconds);
    AnimationExtension::OrderPlay(headPic->Get<Animation>());
  }

  Handle<Node> progress;
  Handle<Node> headPic;
  Handle<Node> icon;
  /// In the order that they are walked.
  std::vector<Handle<Node>> steps;
};

class RomeoAndJulieCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    arrowContaner_ = Require("ArrowContaner");
    centerPart_ = Require("CollectPart/CenterPart");
    heart_ = Require("CollectPart/Heart");
    for (const Handle<Node>& lover : Require("CollectPart/Players")->Children()) {
      // The list is still empty for the first child, so only the lovers after it get their steps
      // reversed. The children's order must match the token kinds, since SendToken uses the kind
      // as an index.
      players_.emplace_back(lover, /*walksLeft=*/!players_.empty());
    }
  }

  Handle<Node> arrowContaner_;
  Handle<Node> centerPart_;
  Handle<Node> heart_;
  std::vector<PlayerItem_IC> players_;
};

class RomeoAndJuliePanelCtrl : public RomeoAndJulieCtrl_Base {
 protected:
  void OnStart() override {
    RoomView::OnStart();
    for (const PlayerItem_IC& lover : players_) lover.LightSteps(0);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsSpecial(*result->Node)) SendToken(CellOf(*result));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &RomeoAndJuliePanelCtrl::AddFinale));
  }

 private:
  void SendToken(const BingoGridNode& cell) {
    const int kind = cell.NodeData->NodeSpecilType;
    const PlayerItem_IC& lover = players_.at(static_cast<std::size_t>(kind));
    // The callback keeps a reference into players_, which must therefore not grow or shrink after
    // FindObjs. It counts the tokens on landing, so if two are daubed by then the lover goes
    // straight to step 2.
    FlyTo(TurnUp(cell, lover.icon, arrowContaner_), lover.progress,
          [this, &lover, kind] { lover.WalkTo(TokensFound(*PanelData(), kind)); });
  }

  void AddFinale(TweenSequence& finale) {
    finale.Wait(kFlightSeconds + kStepSeconds)
        .Call([this] {
          SwapState(centerPart_, true);
          heart_->SetActive(true);
        })
        .Append(Tweens::Scale(heart_, 1, kPopSeconds).Ease(Ease::OutBack));
  }
};

}  // namespace

void AddRomeoAndJulieView(ComponentTable& table) { table.Add<RomeoAndJuliePanelCtrl>("RomeoAndJuliePanelCtrl"); }

}  // namespace rooms
