// TheFrogPrince's card: every daub floats a lily pad, the frog hops over them, and at the top he turns into the prince.
#include <glm/geometric.hpp>

#include "rooms/path/the_frog_prince.h"
#include "rooms/views/components.h"
#include "rooms/views/walking_view.h"

namespace rooms {
namespace {

// Played when the frog appears and again for each queued walk.
constexpr std::string_view kCroak = "frog_prince";
constexpr float kHopSeconds = 0.3f;
/// Nearer to the prince's place than this, the frog needs no last leap.
constexpr float kNearDistance = 20;
// The height and duration of the last leap, which AddFinale adds only when the frog is still some
// way from the prince's place.
constexpr float kLeapHeight = 30;
constexpr float kLeapSeconds = 0.5f;
constexpr float kAdmireSeconds = 0.5f;

// Holds the three nodes of the tale. The leaf is a model that is popped onto each daubed cell,
// while the frog and the prince are themselves moved, scaled and switched on or off.
class TheFrogPrinceCtrl_Base : public WalkingView {
 protected:
  void FindObjs() override {
    prince_ = Require("CollectPart/Prince");
    lotusLeaf_ = Require("CollectPart/LotusLeaf");
    frog_ = Require("CollectPart/Frog");
  }

  Handle<Node> prince_;
  Handle<Node> lotusLeaf_;
  Handle<Node> frog_;
};

class TheFrogPrincePanelCtrl : public TheFrogPrinceCtrl_Base {
 protected:
  // The finale goes on with frog_, so the node that hops has to be this one and not a copy.
  Handle<Node> PlaceFigure() override {
    PlaySpecilSound(kCroak);
    return MoveOnto(CellOfKind(kFrogStart), frog_);
  }

  // The leaf is laid first and sent to the back, so the frog is drawn above it. The frog then
  // appears if this was its cell, before a result with a walk is queued.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    PopOnto(CellOf(*result), lotusLeaf_)->SendToBack();
    if (IsSpecial(*result->Node)) Figure();
    if (!WalkOf(*result).empty()) nodeSelectAnimationResults.push_back(result);
    WalkingView::DoNodeSelectSpecilAction(result);
  }

  // The croak sounds as the task is built, and the hops follow after the pause.
  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override {
    PlaySpecilSound(kCroak);
    AddWalk(sequence.Wait(kPauseSeconds), *result, WalkOf(*result), kHopSeconds);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, Bind(this, &TheFrogPrincePanelCtrl::AddFinale));
  }

 private:
  // Measures the distance when called, so the frog must have ended its walk by then. At a distance
  // of 25 it leaps for half a second first, while at 20 or less it shrinks where it sits. The
  // prince grows after BreakSpell has swapped the two.
  void AddFinale(TweenSequence& finale) {
    // The prince's place in terms that fit the frog's local position, with which it is compared
    // and which the leap changes.
    const Vec2 throne = PlaceOf(prince_, frog_);
    if (glm::distance(frog_->LocalPosition(), throne) > kNearDistance) {
      finale.Append(Tweens::Jump(frog_, throne, kLeapHeight, kLeapSeconds));
    }
    finale.Append(Tweens::Scale(frog_, 0.f, kPopSeconds))
        .Call([this] { BreakSpell(); })
        .Append(Tweens::Scale(prince_, 1.f, kPopSeconds).Ease(Ease::OutBack))
        .Wait(kAdmireSeconds);
  }

  // Runs between the frog's shrinking and the prince's growing. His scale is set to zero before he
  // is switched on, or he would show at full size before the tween begins.
  void BreakSpell() {
    frog_->SetActive(false);
    prince_->SetScale(0.f);
    prince_->SetActive(true);
    CelebrateInStrip();
  }
};

}  // namespace

void AddTheFrogPrinceView(ComponentTable& table) { table.Add<TheFrogPrincePanelCtrl>("TheFrogPrincePanelCtrl"); }

}  // namespace rooms
