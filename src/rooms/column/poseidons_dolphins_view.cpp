// PoseidonsDolphins' card: a whale blows a bubble at the cell above it, and water shoots up a full column with a
// dolphin on top.
#include "framework/animation/clip_helpers.h"
#include "rooms/column/poseidons_dolphins.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kLeapSeconds = 0.5f;
// The water's rise and the dolphin's leap take one second of this.
constexpr float kFinaleSeconds = 2;
// Where the water starts in its spout, 200 below the place that it rises to.
constexpr Vec2 kLowWater{0, -200};

/// A cell with the pearls that string its column together.
struct PDNode_IC : GirdItem_IC {
  using GirdItem_IC::GirdItem_IC;

  // These lookups use `self`, which the base class has set by the time the members are
  // initialised.
  Handle<Node> lines = self->Require("Lines");
  Handle<Node> lineUp = self->Require("Lines/LineUp");
  Handle<Node> lineDown = self->Require("Lines/LineDown");
};

// The cast holds because GetGridNodeItemCtrl makes a PDNode_IC for each cell of this card.
const PDNode_IC& PartsOf(const BingoGridNode& cell) { return static_cast<const PDNode_IC&>(*cell.itemCtrl); }

class PoseidonsDolphinsCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    buBules_ = Require("BuBules");
    waterLine_ = Require("CollectPart/WaterLine");
    whale_ = Require("CollectPart/Whale");
    bubble_ = Require("CollectPart/Bubble");
    dolphins_ = Require("CollectPart/Dolphins");
    whaleHint_ = Require("Hints/Whale");
  }

  Handle<Node> buBules_;
  Handle<Node> waterLine_;
  Handle<Node> whale_;
  Handle<Node> bubble_;
  Handle<Node> dolphins_;
  Handle<Node> whaleHint_;
};

class PoseidonsDolphinsPanelCtrl : public PoseidonsDolphinsCtrl_Base {
 protected:
  std::unique_ptr<GirdItem_IC> GetGridNodeItemCtrl(const Handle<Node>& object) override {
    return std::make_unique<PDNode_IC>(object);
  }

  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    RoomView::InitBingoGrideNode(cell, object);
    const PDNode_IC& parts = PartsOf(cell);
    parts.lines->SetActive(true);
    // The string ends at the card's edges: the top cell has no line up and the bottom cell no line
    // down.
    parts.lineUp->SetActive(cell.vertPosIndex > 0);
    parts.lineDown->SetActive(cell.vertPosIndex + 1 < Grid()->vertCount());
    if (IsSpecial(*cell.NodeData)) ShowHint(cell, whaleHint_);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const BingoGridNode& cell = CellOf(*result);
    PartsOf(cell).lines->SetActive(false);
    // Put together step by step, and a step that does not apply adds no time: the whale pops up,
    // its bubble flies, and then the column floods.
    TweenSequence show = Tweens::Sequence(this);
    if (IsSpecial(*result->Node)) {
      HideChildren(cell.background);
      PopOnto(cell, whale_, buBules_);
      show.Wait(kPopSeconds);
    }
    for (const DaubResult& chained : ChainedDaubs(*result)) {
      // `chained` is copied because the loop is over when the callback runs, while the cell is the
      // grid's own and is held by reference. The wait lets the bubble arrive before the next step.
      show.Call([this, &cell, chained] { BlowBubble(cell, chained); }).Wait(kFlightSeconds);
    }
    // Appended after the bubbles, so water does not rise while the cell that completed the column
    // still looks undaubed.
    if (const BingoNode* foot = FootOfFilledColumn(*result)) {
      show.Call([this, foot] { Flood(*BingoNodeToGridNode(*foot)); });
    }
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kFinaleSeconds); }

 private:
  void BlowBubble(const BingoGridNode& whale, const DaubResult& chained) {
    PlaySpecilSound("dolphin_bubble");
    const Handle<Node> bubble = CopyOnto(whale, bubble_);
    Tweens::Scale(bubble, 1, kFlightSeconds);
    // The rule has daubed the upper cell already, but the card shows it only when the bubble gets
    // there.
    FlyTo(bubble, CellOf(*chained).NodeObj, [this, chained] { DoSelectRightNode(chained); });
  }

  void Flood(const BingoGridNode& foot) {
    PlaySpecilSound("dolphin_row");
    const Handle<Node> spout = CopyOnto(foot, waterLine_, buBules_);
    // Takes its x from the column and its y from the template, so all spouts stand at the same
    // height.
    spout->SetWorldPosition({spout->WorldPosition().x, waterLine_->WorldPosition().y});
    const Handle<Node> water = spout->Require("Water");
    water->SetLocalPosition(kLowWater);
    // The spout's own animation starts when the water is up, together with the dolphin's leap, and
    // a hoop is filled when the leap ends.
    Tweens::Sequence(this)
        .Append(Tweens::MoveAnchored(water, {0, 0}, kRiseSeconds))
        .Call([spout] { AnimationExtension::OrderPlay(spout->Get<Animation>()); })
        .Append(Tweens::Scale(spout->Require("Dolphin"), 1, kLeapSeconds).Ease(Ease::OutBack))
        .Call([this] { FillHoop(); });
  }

  /// Powers can fill more columns than there are hoops.
  void FillHoop() {
    if (filledHoops_ == kDolphinColumns) return;
    // The count is raised after its use as an index, so the first column fills child 0 and the
    // second child 1.
    dolphins_->Child(filledHoops_++)->SetActive(true);
    if (filledHoops_ < kDolphinColumns) return;
    // Reached only by the column that fills the last hoop, so the cheer starts once. Later columns
    // leave at the top of the method.
    for (const Handle<Node>& dolphin : dolphins_->Children()) dolphin->Require<Animation>("Figure")->Play("Cheer");
  }

  // Counts floods that have finished on the screen, which can lag behind the card's own counter.
  int filledHoops_ = 0;
};

}  // namespace

void AddPoseidonsDolphinsView(ComponentTable& table) {
  table.Add<PoseidonsDolphinsPanelCtrl>("PoseidonsDolphinsPanelCtrl");
}

}  // namespace rooms
