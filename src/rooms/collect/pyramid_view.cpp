// Pyramid's card: each block that a daub digs up flies to its place, and the finished pyramid rises over the card.
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

constexpr float kFinaleDelay = 1;
constexpr float kRiseSeconds = 0.5f;
// Counted from the start of the rise, so it must not be shorter than kRiseSeconds: after rising
// for 0.5 seconds, the pyramid stands for 1 more.
constexpr float kAdmireSeconds = 1.5f;
constexpr float kRisenScale = 1.5f;

class PyramidCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    finishMask_ = Require("FinishMask");
    collectPart_ = Require("CollectPart");
    pyramid_ = Require("CollectPart/Pyramid");
    pyramidLight_ = Require("CollectPart/Pyramid/PyramidLight");
    collectList_ = Require("CollectPart/Pyramid/CollectList");
    completeMark_ = Require("CollectPart/Pyramid/CompleteMark");
    collectPrefabs_ = Require("CollectPart/CollectPrefabs");
  }

  Handle<Node> finishMask_;
  Handle<Node> collectPart_;
  Handle<Node> pyramid_;
  Handle<Node> pyramidLight_;
  Handle<Node> collectList_;
  Handle<Node> completeMark_;
  Handle<Node> collectPrefabs_;
};

class PyramidPanelCtrl : public PyramidCtrl_Base {
 protected:
  void OnStart() override {
    RoomView::OnStart();
    // The places start out hidden, and each appears when its own block lands on it.
    HideChildren(collectList_);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsSpecial(*result->Node)) RaiseBlock(CellOf(*result));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &PyramidPanelCtrl::AddFinale));
  }

 private:
  // Makes two copies of the block: one stays on the cell under its node, the other flies from
  // there to the place of the same kind. Prefabs and places must therefore be listed in the same
  // order.
  void RaiseBlock(const BingoGridNode& cell) {
    const Handle<Node> block = ChildForKind(collectPrefabs_, *cell.NodeData);
    const Handle<Node> place = ChildForKind(collectList_, *cell.NodeData);
    PlaySpecilSound("pyramid_move");
    CopyOnto(cell, block, cell.NodeObj);
    FlyTo(CopyOnto(cell, block, collectPart_), place, [place] { place->SetActive(true); });
  }

  // Runs for 2.5 seconds before the cheer: a wait of 1, a rise of 0.5 and a hold of 1. The joined
  // tweens run alongside the scaling of the blocks, so that the pyramid moves, grows and lights up
  // as one.
  void AddFinale(TweenSequence& finale) {
    finale.Wait(kFinaleDelay)
        .Call([this] { ShowFinale(true); })
        .Append(Tweens::Scale(collectList_, kRisenScale, kRiseSeconds))
        .Join(Tweens::Move(pyramid_, {0, 0}, kRiseSeconds))
        .Join(Tweens::Scale(pyramidLight_, 1, kRiseSeconds))
        .Join(Tweens::Scale(completeMark_, 1, kRiseSeconds))
        .Wait(kAdmireSeconds - kRiseSeconds)
        .Call([this] {
          ShowFinale(false);
          Cheer();
        });
  }

  // Hiding the pyramid also hides the blocks, the light and the mark, which are its descendants.
  void ShowFinale(bool shown) {
    for (const Handle<Node>& part : {finishMask_, pyramid_, pyramidLight_, completeMark_}) part->SetActive(shown);
  }
};

}  // namespace

void AddPyramidView(ComponentTable& table) { table.Add<PyramidPanelCtrl>("PyramidPanelCtrl"); }

}  // namespace rooms
