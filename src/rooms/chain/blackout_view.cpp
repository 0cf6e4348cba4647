// Blackout's card: daubed cells turn into chocolate. A candy ices its whole column and puts a treat on the shelf above.
#include <map>
#include <string>

#include "framework/nodes/appearance.h"
#include "rooms/chain/blackout.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

constexpr float kSweepDelay = 0.2f;
constexpr float kIcingIntervalSeconds = 0.1f;
constexpr float kFinishEffectSeconds = 1;
constexpr float kFinaleSeconds = 1;

class BlackoutCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    candyCantaner_ = Require("CandyCantaner");
    candyIcon_ = Require("CollectPart/CandyIcon");
    finishEffect_ = Require("CollectPart/FinishEffect");
    treats_ = Require("CollectPart/Treats");
  }

  void InitUIEvent() override {
    RoomView::InitUIEvent();
    // A daubed cell turns to chocolate on its background. A candy's wrapper bears the cell's number.
    NodePrefab->Require("Background/Chocolate");
    NodePrefab->Require("Selectd/Number");
  }

  Handle<Node> candyCantaner_;
  Handle<Node> candyIcon_;
  Handle<Node> finishEffect_;
  Handle<Node> treats_;
};

class BlackoutPanelCtrl : public BlackoutCtrl_Base {
 protected:
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    RoomView::InitBingoGrideNode(cell, object);
    if (IsSpecial(*cell.NodeData)) WrapCandy(cell);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const BingoGridNode& cell = CellOf(*result);
    cell.selected->SetActive(false);
    cell.background->Require("Chocolate")->SetActive(true);
    if (IsSpecial(*result->Node)) {
      candies_.at(&cell)->SetActive(false);
      for (const DaubResult& chained : ChainedDaubs(*result)) DoSelectNodeRightTasks(chained);
      Tweens::Sequence(this).Wait(kSweepDelay).Call([this, result] { IceColumn(*result); });
    }
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kFinaleSeconds); }

 private:
  /// In this room the daub mark is a candy's wrapper. It bears the number, where the beginner's hint can flash it.
  void WrapCandy(BingoGridNode& cell) {
    cell.ShowMark(cell.selected);
    cell.numberText = cell.selected->Require("Number");
    TransformExtensions::SetTextString(cell.numberText, std::to_string(cell.NodeData->Number));
    candies_[&cell] = CopyOnto(cell, candyIcon_, candyCantaner_);
  }

  void IceColumn(const NodeSelectResult& daub) {
    const BingoGridNodes column = BingoNodeToGridNodes(ColumnSweptBy(daub));
    PlaySpecilSound("blackout_row");
    CopyOnto(*column.at(column.size() / 2), finishEffect_)->DestroyAfter(kFinishEffectSeconds);
    treats_->Child(daub.Node->HoriIndex())->SetActive(true);

    TweenSequence downwards = Tweens::Sequence(this);
    for (const BingoGridNode* cell : column) {
      downwards.Call([icing = cell->bingoEffect] {
        icing->SetActive(true);
        icing->SetScale(0.f);
        Tweens::Scale(icing, 1.f, kPopSeconds).Ease(Ease::OutBack);
      });
      downwards.Wait(kIcingIntervalSeconds);
    }
  }

  std::map<const BingoGridNode*, Handle<Node>> candies_;
};

}  // namespace

void AddBlackoutView(ComponentTable& table) { table.Add<BlackoutPanelCtrl>("BlackoutPanelCtrl"); }

}  // namespace rooms
