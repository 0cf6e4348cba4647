// SatinRose's card: the roses that a daub turns up fly into a basket, and a bar adds up their points.
#include "platform/animation/animation.h"
#include "rooms/collect/satin_rose.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

// How long a rose that has been turned up stays on its cell before it flies off.
constexpr float kPickSeconds = 0.3f;
constexpr float kFillSeconds = 0.3f;
constexpr float kFinaleDelay = 1;

// The points that float up from the basket.
constexpr float kTipRise = 100;
constexpr float kTipRiseSeconds = 0.7f;
// Must not be longer than the rise, because the fade's delay is the difference between the two:
// 0.7 - 0.3 = 0.4 seconds.
constexpr float kTipFadeSeconds = 0.3f;

class SatinRoseCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    collectIcon_ = Require<Animation>("CollectPart/CollectList/CollectIcon");
    tipAnis_ = Require("CollectPart/CollectList/TipAnis");
    progressValue_ = Require<Image>("CollectPart/CollectList/Prpgress/ProgressValue");
    progressInfo_ = Require<Text>("CollectPart/CollectList/Prpgress/ProgressInfo");
    collectPrefabs_ = Require("CollectPart/CollectPrefabs");
  }

  Handle<Animation> collectIcon_;
  Handle<Node> tipAnis_;
  Handle<Image> progressValue_;
  Handle<Text> progressInfo_;
  Handle<Node> collectPrefabs_;
};

class SatinRosePanelCtrl : public SatinRoseCtrl_Base {
 protected:
  void OnStart() override {
    RoomView::OnStart();
    ShowPoints(0);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // The card's count is read here, when the daub is shown, and travels with the rose. The bar
    // moves to that total when this rose lands, whatever has been counted in the meantime.
    if (IsSpecial(*result->Node)) PickRose(CellOf(*result), CountOf(*PanelData()));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, [this](TweenSequence& finale) { finale.Wait(kFinaleDelay).Call([this] { Cheer(); }); });
  }

 private:
  void PickRose(const BingoGridNode& cell, int points) {
    PlaySpecilSound("rose_add");
    const Handle<Node> rose = TurnUp(cell, ChildForKind(collectPrefabs_, *cell.NodeData));
    // Runs after PickRose has returned, so it holds the node pointer and the points by value and
    // keeps no reference to the cell.
    const auto land = [this, node = cell.NodeData, points] {
      collectIcon_->Play();
      FloatWorthOf(*node);
      ShowPoints(points);
    };
    Tweens::Sequence(this).Wait(kPickSeconds).Call([this, rose, land] { FlyTo(rose, collectIcon_->Owner(), land); });
  }

  void FloatWorthOf(const BingoNode& rose) {
    // A copy floats up and the original stays as the template, so roses that land close together
    // each get their own tip.
    const Handle<Node> tip = CopyAt(tipAnis_, tipAnis_);
    ShowOnly(ChildForKind(tip, rose));
    // Once the tip has popped up, it rises for 0.7 seconds. The fade is joined to the rise but
    // starts 0.4 seconds in, so both end together and the copy is destroyed when nothing of it can
    // be seen.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(tip, 1, kPopSeconds))
        .Append(Tweens::MoveY(tip, tip->LocalPosition().y + kTipRise, kTipRiseSeconds))
        .Join(Tweens::Fade(tip, 0, kTipFadeSeconds).Delay(kTipRiseSeconds - kTipFadeSeconds))
        .Call([tip] { tip->Destroy(); });
  }

  // Text and bar are set from the same number against the same goal, which keeps them in step.
  // OnStart calls this with 0 and each landing calls it with the total of its daub.
  void ShowPoints(int points) {
    ShowTally(progressInfo_, points, kRosePointsGoal);
    MoveGauge(progressValue_, points, kRosePointsGoal, kFillSeconds);
  }
};

}  // namespace

void AddSatinRoseView(ComponentTable& table) { table.Add<SatinRosePanelCtrl>("SatinRosePanelCtrl"); }

}  // namespace rooms
