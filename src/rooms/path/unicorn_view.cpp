// Unicorn's card: daubs lay a rainbow road and uncover crystals, each of which turns back into a friend when the
// unicorn reaches it.
#include <utility>

#include "rooms/views/components.h"
#include "rooms/views/rescue_view.h"

namespace rooms {
namespace {

/// Among the pictures, after those of the room kinds.
constexpr int kSpellboundIcon = 6;

class UnicornCtrl_Base : public RescueView {
 protected:
  void FindObjs() override { icons_ = Require("CollectPart"); }

  Handle<Node> icons_;
};

class UnicornPanelCtrl : public UnicornCtrl_Base {
 protected:
  Handle<Node> PlaceFigure() override {
    const BingoGridNode& start = CellOfKind(kRescueHero);
    return PopOnto(start, ChildForKind(icons_, *start.NodeData));
  }

  Handle<Node> PlaceCaptive(const BingoGridNode& cell) override {
    const Handle<Node> crystal = PopOnto(cell, icons_->Child(kSpellboundIcon));
    crystal->Require("Fairy")->SetActive(cell.NodeData->NodeSpecilType == kRescueGirl);
    return crystal;
  }

  void AddRelease(TweenSequence& sequence, const BingoGridNode& cell) override {
    sequence.Call([this, &cell] { LiftSpell(cell); }).Wait(kGreetingSeconds);
  }

 private:
  void LiftSpell(const BingoGridNode& cell) {
    const Handle<Node> freed = CopyOnto(cell, ChildForKind(icons_, *cell.NodeData));
    freed->SetScale(0.f);
    const Handle<Node> crystal = std::exchange(CaptiveOn(cell), freed);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(crystal, 0.f, kPopSeconds))
        .Call([crystal] { crystal->Destroy(); })
        .Append(Tweens::Scale(freed, 1.f, kPopSeconds).Ease(Ease::OutBack));
  }
};

}  // namespace

void AddUnicornView(ComponentTable& table) { table.Add<UnicornPanelCtrl>("UnicornPanelCtrl"); }

}  // namespace rooms
