// EnhancedWood2's card: the mole ducks and comes up on other cells, until the hammer is found and bops it.
#include "framework/animation/clip_helpers.h"
#include "rooms/survival/enhanced_wood.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

// From a called number until the jump that it may bring.
constexpr float kJumpDelay = 0.5f;
constexpr float kDuckSeconds = 0.5f;
constexpr float kDrawSeconds = 0.5f;
// How long the hammer rests at full size before it flies off.
constexpr float kDrawnSeconds = 0.2f;
// The pause between the hammer's arrival and its blow.
constexpr float kAimSeconds = 0.5f;
constexpr float kStrikeSeconds = 1;
/// From the hammer's daub until the struck mole has begun to sink.
constexpr float kFinaleSeconds = 3;

class EnhancedWood2Ctrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    mole_ = Require("TempContaner/Mole");
    hammer_ = Require("TempContaner/Hammer");
    hammerHint_ = Require("Hints/Hammer");
  }

  // This and hammer_ are patterns: the card shows copies of them, laid onto cells.
  Handle<Node> mole_;
  Handle<Node> hammer_;
  Handle<Node> hammerHint_;
};

class EnhancedWood2PanelCtrl : public EnhancedWood2Ctrl_Base {
 public:
  void DoCallNumberThing(int /*number*/) override {
    // The call is counted after the delay, not when it comes in. If the card has gone out of play
    // meanwhile, CountCallForMole answers null and nothing is daubed.
    Tweens::Sequence(this).Wait(kJumpDelay).Call([this] {
      if (const BingoNode* next = CountCallForMole(*PanelData()))
        SelectNode(BingoNodeToGridNode(*next), DaubKind::Nst_CommonSpecil);
    });
  }

 protected:
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override {
    RoomView::InitBingoGrideNode(cell, object);
    // The only special cell is the hammer's, so its hint never gives away anything else.
    if (IsSpecial(*cell.NodeData)) ShowHint(cell, hammerHint_);
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const BingoGridNode& cell = CellOf(*result);
    if (IsSpecial(*result->Node)) ShowHammerAttack(cell);
    if (BringsUpMole(*result)) DoDiglettShow(cell);
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kFinaleSeconds); }

 private:
  static void Duck(const Handle<Node>& mole) { AnimationExtension::ReserverPlay(mole->Get<Animation>()); }

  // Each appearance is a new copy of the mole, and nowMole_ moves on to it at once, before the old
  // one has finished ducking. The very first mole has nobody to wait for and comes up straight
  // away.
  void DoDiglettShow(const BingoGridNode& cell) {
    TweenSequence jump = Tweens::Sequence(this);
    if (nowMole_) {
      Duck(nowMole_);
      jump.Wait(kDuckSeconds);
    }
    nowMole_ = CopyOnto(cell, mole_);
    // Stays hidden until the previous mole has gone down, or two would be up together.
    nowMole_->SetActive(false);
    nowMole_->SendToBack();
    // The mole is captured by itself because nowMole_ may already stand for a later one when this
    // runs.
    jump.Call([this, mole = nowMole_] {
      PlaySpecilSound("enhanced_wood_mole");
      mole->SetActive(true);
      AnimationExtension::OrderPlay(mole->Get<Animation>());
    });
  }

  // The blow falls 0.5 + 0.2 + 0.5 = 1.2 seconds plus kFlightSeconds after the start, and the mole
  // ducks 1 second after that. kFinaleSeconds has to outlast the sum, so change these times
  // together.
  void ShowHammerAttack(const BingoGridNode& cell) {
    HideChildren(cell.background);
    const Handle<Node> hammer = CopyOnto(cell, hammer_);
    // A mole that has yet to show itself does so in the middle of the grid.
    const Vec2 target = PlaceOf(nowMole_ ? nowMole_ : GridRect, hammer);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(hammer, 1.f, kDrawSeconds).Ease(Ease::OutBack))
        .Wait(kDrawnSeconds)
        .Append(Tweens::Move(hammer, target, kFlightSeconds))
        .Join(Tweens::Move(hammer->Require("Icon"), hammer->Require("AttckPos")->LocalPosition(), kFlightSeconds))
        .Wait(kAimSeconds)
        .Call([this, hammer] { Strike(hammer); })
        .Wait(kStrikeSeconds)
        .Call([this, hammer] {
          // nowMole_ is read now and not when the hammer set out, so this is the latest mole. It
          // is null if none has come up.
          if (nowMole_) Duck(nowMole_);
          hammer->Destroy();
        });
  }

  void Strike(const Handle<Node>& hammer) {
    PlaySpecilSound("enhanced_wood_hit");
    AnimationExtension::OrderPlay(hammer->Get<Animation>());
    if (nowMole_) AnimationExtension::OrderPlay(nowMole_->Get<Animation>(), "Dazed");
  }

  // The latest copy of the mole, whether it is up already or still waiting to show. Null until the
  // first appearance.
  Handle<Node> nowMole_;
};

}  // namespace

void AddEnhancedWood2View(ComponentTable& table) { table.Add<EnhancedWood2PanelCtrl>("EnhancedWood2PanelCtrl"); }

}  // namespace rooms
