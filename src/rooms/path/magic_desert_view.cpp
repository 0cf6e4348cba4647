// MagicDesert's card: every daub rolls out a carpet for a camel to roam. Each hazard that turns up stings it, and the
// lamp heals it.
#include <string>

#include "framework/nodes/appearance.h"
#include "platform/animation/animation.h"
#include "rooms/path/magic_desert.h"
#include "rooms/views/components.h"
#include "rooms/views/walking_view.h"

namespace rooms {
namespace {

constexpr float kHealDelay = 1;

// Holds the traveller and the parent of the item pictures, which ChildForKind picks from by room
// kind.
class MagicDesertCtrl_Base : public WalkingView {
 protected:
  void FindObjs() override {
    player_ = Require("CollectPart/Player");
    // The traveller's hit points, and the figure that acts out its steps and stings.
    player_->Require("Hp");
    player_->Require<Animation>("Icon");
    otherItem_ = Require("CollectPart/OtherItem");
  }

  Handle<Node> player_;
  Handle<Node> otherItem_;
};

class MagicDesertPanelCtrl : public MagicDesertCtrl_Base {
 protected:
  // Halving the counts gives the middle cell: on a side of 5, index 2. The new node is handed to
  // ShowHitPoints directly, because it is not yet the Figure() until this method returns it.
  Handle<Node> PlaceFigure() override {
    const Handle<Node> traveller = PopOnto(*Grid()->GetNode(Grid()->horiCount() / 2, Grid()->vertCount() / 2), player_);
    ShowHitPoints(traveller);
    return traveller;
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const BingoNode& node = *result->Node;
    if (result->SelectType == DaubKind::Nst_StartFree) Figure();
    // The item goes to the back, so that it does not cover the traveller.
    if (IsSpecial(node)) PopOnto(CellOf(*result), ChildForKind(otherItem_, node))->SendToBack();
    // Hazards and the goal are queued even without a walk, since they have an animation of their
    // own.
    if (IsSpecial(node) || !WalkOf(*result).empty()) nodeSelectAnimationResults.push_back(result);
    WalkingView::DoNodeSelectSpecilAction(result);
  }

  // Picks one of three animations by the daubed cell: a walk for a plain cell, healing for the
  // goal, and a sting for a hazard. All three end with the same pause, which keeps queued results
  // apart.
  void AddNodeSelectAnimationTask(TweenSequence& sequence, const DaubResult& result) override {
    const BingoGridNode& cell = CellOf(*result);
    if (IsPlain(*cell.NodeData)) {
      AddWalk(sequence, *result, WalkOf(*result));
    } else if (cell.NodeData->NodeSpecilType == kDesertGoal) {
      // Celebrates at once, while the sequence is being built. The points come back a second
      // later.
      CelebrateInStrip();
      sequence.Wait(kHealDelay).Call([this] { SetHitPoints(kDesertHitPoints, "Heal"); });
    } else {
      // The sting waits until the item has popped up, and the loss waits until it has flown.
      // playerHp_ is read inside the callback and not on queueing, so stings that wait in line
      // each take one from the current figure.
      sequence.Wait(kPopSeconds).Call([this, &cell] { Sting(cell); }).Wait(kFlightSeconds).Call([this] {
        SetHitPoints(playerHp_ - 1, "Hurt");
      });
    }
    sequence.Wait(kPauseSeconds);
  }

 private:
  // Sends a copy to the traveller, so the hazard's own picture stays on its cell.
  void Sting(const BingoGridNode& hazard) {
    PlaySpecilSound("magic_desert_item");
    FlyTo(CopyOnto(hazard, ChildForKind(otherItem_, *hazard.NodeData)), Figure(), {});
  }

  // Stores the points before showing them, because ShowHitPoints reads the field. After the first
  // sting the text is "HP:9".
  void SetHitPoints(int points, std::string_view clip) {
    playerHp_ = points;
    ShowHitPoints(Figure());
    Figure()->Require<Animation>("Icon")->Play(clip);
  }

  void ShowHitPoints(const Handle<Node>& traveller) const {
    TransformExtensions::SetTextString(traveller->Require("Hp"), "HP:" + std::to_string(playerHp_));
  }

  // What the view shows, and no more: the rules keep no such count, and losing points does not
  // affect the card.
  int playerHp_ = kDesertHitPoints;
};

}  // namespace

void AddMagicDesertView(ComponentTable& table) { table.Add<MagicDesertPanelCtrl>("MagicDesertPanelCtrl"); }

}  // namespace rooms
