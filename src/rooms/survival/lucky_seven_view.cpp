// LuckySeven's card: each heart found flies to the slot machine and leaves a hole, which the cells above slide into.
#include "platform/animation/animation.h"
#include "rooms/survival/lucky_seven.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

// How long a found heart stays on its cell once it has popped up.
constexpr float kAdmireSeconds = 0.2f;
constexpr float kFlyingHeartScale = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFinaleSeconds = 1.5f;

class LuckySevenCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    // Holes are put in here and not in their cells, so they stay where they are when cells slide.
    holeContaner_ = Require("HoleContaner");
    machine_ = Require<Animation>("CollectPart");
    collectInfo_ = Require<Text>("CollectPart/CollectInfo");
    reels_ = Require("CollectPart/Reels");
    heart_ = Require("CollectPart/Heart");
    hole_ = Require("CollectPart/Hole");
    heartPos_ = Require("CollectPart/HeartPos");
  }

  // The parent of the holes shown on the grid.
  Handle<Node> holeContaner_;
  Handle<Animation> machine_;
  Handle<Text> collectInfo_;
  Handle<Node> reels_;
  // This and hole_ are patterns, copied for each heart that is found.
  Handle<Node> heart_;
  Handle<Node> hole_;
  Handle<Node> heartPos_;
};

class LuckySevenPanelCtrl : public LuckySevenCtrl_Base {
 public:
  void DoCallNumberThing(int number) override {
    for (const Slide& slide : SlidesOnCall(*PanelData(), number)) {
      // Must come before ApplySlide: the tweens aim at the places the cells have now, and the
      // swaps change those.
      ShowSlide(slide);
      ApplySlide(slide, [this](BingoNode& a, BingoNode& b) {
        // The nodes are already on their way by tween, so the swap must not put them at their new
        // places at once.
        SwapNodePos(*BingoNodeToGridNode(a), *BingoNodeToGridNode(b), /*setNodeObjPos=*/false);
      });
    }
  }

 protected:
  void OnStart() override {
    RoomView::OnStart();
    ShowTally(collectInfo_, 0, kLuckyHearts);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    if (IsSpecial(*result->Node)) RevealHeart(CellOf(*result));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kFinaleSeconds); }

 private:
  void RevealHeart(const BingoGridNode& cell) {
    // Clears the cell's own looks, daub marks included, so that the heart and then the hole can be
    // seen in its place.
    for (const Handle<Node>& part : {cell.background, cell.selected, cell.autoSelected}) part->SetActive(false);
    const Handle<Node> heart = PopOnto(cell, heart_);
    const Handle<Node> hole = CopyOnto(cell, hole_, holeContaner_);
    // Starts at nothing and grows only after the heart has reached the machine, as the last step
    // of the sequence.
    hole->SetScale(0);
    Tweens::Sequence(this)
        .Wait(kPopSeconds + kAdmireSeconds)
        .Append(Tweens::Move(heart, PlaceOf(heartPos_, heart), kFlightSeconds))
        .Join(Tweens::Scale(heart, kFlyingHeartScale, kPopSeconds))
        .Call([this, heart] {
          // The flying copy goes as the heart is counted, and the reel's own child takes over from
          // it.
          heart->Destroy();
          CountHeart();
        })
        .Append(Tweens::Scale(hole, 1, kPopSeconds));
  }

  void CountHeart() {
    // The index is used before it is raised: the first heart switches on child 0 and the tally
    // then shows 1. The reels therefore need a child for each of the kLuckyHearts.
    reels_->Child(heartsShown_++)->SetActive(true);
    ShowTally(collectInfo_, heartsShown_, kLuckyHearts);
    // The seventh heart makes the count equal to kLuckyHearts and plays the winning clip in place
    // of a pull.
    machine_->Play(heartsShown_ < kLuckyHearts ? "Pull" : "Win");
  }

  void ShowSlide(const Slide& slide) {
    PlaySpecilSound("lucky_seven_slip");
    const BingoGridNodes cells = BingoNodeToGridNodes(slide.cells);
    // Each cell heads for the place of the one before it, and the first for the hole. With a hole
    // in row 3, the cells of rows 2, 1 and 0 go to rows 3, 2 and 1.
    const BingoGridNode* below = BingoNodeToGridNode(*slide.hole);
    for (const BingoGridNode* cell : cells) {
      Tweens::Move(cell->NodeObj, below->pos, kSlideSeconds);
      below = cell;
    }
    // Switched off at the end, or the shake of a wrong tap would bring it back.
    const Handle<Node> lost = cells.front()->NodeObj;
    // The delay lets the cell reach the hole before it shrinks. The handle is held by value, since
    // by then the grid has its cells in other places.
    Tweens::Scale(lost, 0, kPopSeconds).Delay(kSlideSeconds).Then([lost] { lost->SetActive(false); });
  }

  /// Counted as they land, since a power's daub can be shown after a later tap.
  int heartsShown_ = 0;
};

}  // namespace

void AddLuckySevenView(ComponentTable& table) { table.Add<LuckySevenPanelCtrl>("LuckySevenPanelCtrl"); }

}  // namespace rooms
