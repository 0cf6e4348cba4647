// BubblePop's card: a daub bursts its bubble, and sends a small one at each neighbour to crack or burst that too.
#include <algorithm>
#include <map>
#include <string>

#include "platform/animation/animation.h"
#include "rooms/chain/bubble_pop.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

constexpr float kSprayDelay = 0.5f;
constexpr float kSpraySeconds = 0.3f;
// Until the daub's chain goes on.
constexpr float kDaubPause = 0.1f;
constexpr float kWinPause = 0.5f;

class BubblePopCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    buBules_ = Require("BuBules");
    nodeBubble_ = Require("CollectPart/NodeBubble");
    smallBubble_ = Require("CollectPart/SmallBubble");
    popped_ = Require<Text>("CollectPart/Popped");
    gauge_ = Require<Image>("CollectPart/Progress/Fill");
    otter_ = Require<Animation>("CollectPart/Otter");
    // A bubble has a look for each number of hits that it has left.
    for (int hits = 0; hits <= kBubbleHits; ++hits) nodeBubble_->Require(std::to_string(hits));
  }

  Handle<Node> buBules_;
  Handle<Node> nodeBubble_;
  Handle<Node> smallBubble_;
  Handle<Text> popped_;
  Handle<Image> gauge_;
  Handle<Animation> otter_;
};

class BubblePopPanelCtrl : public BubblePopCtrl_Base {
 protected:
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    RoomView::InitBingoGrideNode(cell, object);
    bubbles_[&cell] = {CopyOnto(cell, nodeBubble_, buBules_)};
    ShowNodeBubule(cell, kBubbleHits);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsChained(*result)) return RoomView::DoNodeSelectSpecilAction(result);
    Hit(CellOf(*result), kBubbleHits);
    Tweens::Sequence(this).Wait(kSprayDelay).Call([this, result] { Spray(result); });
    Tweens::Sequence(this).Wait(result->SpecilBingos().empty() ? kDaubPause : kWinPause).Call([this, result] {
      RoomView::DoNodeSelectSpecilAction(result);
    });
  }

 private:
  struct Bubble {
    Handle<Node> picture;
    /// As shown, which lags behind the card.
    int hits = kBubbleHits;
  };

  void ShowNodeBubule(const BingoGridNode& cell, int hits) {
    Bubble& bubble = bubbles_.at(&cell);
    bubble.hits = hits;
    ShowOnly(bubble.picture->Require(std::to_string(hits)));
  }

  void Spray(const DaubResult& result) {
    const BingoGridNodes neighbours = BingoNodeToGridNodes(BubblesHitBy(*result));
    if (!neighbours.empty()) PlaySpecilSound("bubble_pop");
    for (const BingoGridNode* neighbour : neighbours) {
      FlyTo(
          CopyOnto(CellOf(*result), smallBubble_), neighbour->NodeObj,
          [this, result, neighbour] { Splash(*neighbour, *result); }, kSpraySeconds);
    }
  }

  void Splash(const BingoGridNode& neighbour, const NodeSelectResult& daub) {
    Hit(neighbour, 1);
    for (const DaubResult& chained : ChainedDaubs(daub)) {
      if (&CellOf(*chained) == &neighbour) DoSelectRightNode(chained);
    }
  }

  /// The player may have burst the bubble while a hit was on its way to it.
  void Hit(const BingoGridNode& cell, int hits) {
    const int before = bubbles_.at(&cell).hits;
    if (before == 0) return;
    ShowNodeBubule(cell, std::max(before - hits, 0));
    if (before <= hits) CountPop();
  }

  void CountPop() {
    const int all = static_cast<int>(bubbles_.size());
    ShowTally(popped_, ++poppedCount_, all);
    MoveGauge(gauge_, poppedCount_, all, kSpraySeconds);
    otter_->Play(poppedCount_ == all ? "Cheer" : "Hop");
  }

  std::map<const BingoGridNode*, Bubble> bubbles_;
  int poppedCount_ = 0;
};

}  // namespace

void AddBubblePopView(ComponentTable& table) { table.Add<BubblePopPanelCtrl>("BubblePopPanelCtrl"); }

}  // namespace rooms
