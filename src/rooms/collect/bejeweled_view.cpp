// Bejeweled's card: each gem that a daub turns up flies to its socket in the cave wall.
#include "framework/nodes/appearance.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

using TransformExtensions::SwapState;

class BejeweledCtrl_Base : public RoomView {
 protected:
  // Finds the nodes that the panel works with. The On and Off lookups drop their results and serve
  // only to insist that each slot has both.
  void FindObjs() override {
    collectList_ = Require("CollectPart/CollectList");
    collectPrefabs_ = Require("CollectPart/CollectPrefabs");
    // Each slot shows whether its gem has been found.
    for (const Handle<Node>& slot : collectList_->Children()) {
      slot->Require("On");
      slot->Require("Off");
    }
  }

  Handle<Node> collectList_;
  Handle<Node> collectPrefabs_;
};

class BejeweledPanelCtrl : public BejeweledCtrl_Base {
 protected:
  void OnStart() override {
    RoomView::OnStart();
    for (const Handle<Node>& slot : collectList_->Children()) SwapState(slot, false);
  }

  // Sends a gem off only when the daubed cell hides one, while the common daub handling follows
  // for every daub.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsSpecial(*result->Node)) CollectGem(CellOf(*result));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    // Holds the cheer back for the length of a flight, so that the last gem can reach its slot
    // first.
    ShowBingoEffectAfter(chain,
                         [this](TweenSequence& finale) { finale.Wait(kFlightSeconds).Call([this] { Cheer(); }); });
  }

 private:
  // The cell's kind picks both the slot and the gem's picture, so the two lists must keep the same
  // order. The slot switches on when the gem lands, not when it leaves.
  void CollectGem(const BingoGridNode& cell) {
    const Handle<Node> slot = ChildForKind(collectList_, *cell.NodeData);
    PlaySpecilSound("gem_move");
    FlyTo(TurnUp(cell, ChildForKind(collectPrefabs_, *cell.NodeData)), slot, [slot] { SwapState(slot, true); });
  }
};

}  // namespace

void AddBejeweledView(ComponentTable& table) { table.Add<BejeweledPanelCtrl>("BejeweledPanelCtrl"); }

}  // namespace rooms
