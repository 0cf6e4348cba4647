// FireAndWater's card: the player's flame and the rival drop of water trade shots above the grid.
#include "framework/nodes/appearance.h"
#include "platform/animation/animation.h"
#include "rooms/survival/fire_and_water.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

// How long the life bar takes to shrink after a hit.
constexpr float kDrainSeconds = 0.3f;
// From the last hit until the beaten fighter changes its looks, so that the hit can be seen first.
constexpr float kStaggerSeconds = 1;
/// From the last shot to the verdict, by when its target has gone down.
constexpr float kVerdictSeconds = 1.5f;

class FireAndWaterCtrl_Base : public RoomView {
 protected:
  struct Player_IC {
    Player_IC() = default;
    // Members are set up in the order of their declaration, so `self` must stay the first: the
    // others are looked up through it.
    explicit Player_IC(const Handle<Node>& fighter)
        : self(fighter),
          icon(self->Require("Icon")),
          life(self->Require("Life")),
          knockedOut(self->Require("KnockedOut")),
          lifeValue(self->Require<Image>("Life/LifeValue")),
          lifeInfo(self->Require<Text>("Life/LifeInfo")),
          attackEffect(self->Require("AttackEffect")) {
      // The fighter's looks while alive and once beaten, and its shake when hit.
      for (const char* look : {"On", "Off"}) icon->Require(look);
      // The result is dropped here, and ShowHit looks the animation up again when it plays it.
      self->Require<Animation>("Impact");
    }

    Handle<Node> self;
    Handle<Node> icon;
    Handle<Node> life;
    /// Lies under the life bar, and shows only once that has gone.
    Handle<Node> knockedOut;
    Handle<Image> lifeValue;
    Handle<Text> lifeInfo;
    Handle<Node> attackEffect;
  };

  void FindObjs() override {
    player_ = Player_IC(Require("CollectPart/Players/Player1"));
    opponent_ = Player_IC(Require("CollectPart/Players/Player2"));
  }

  // ShowAttack and ShowHit tell the fighters apart by address, so they have to be given player_ or
  // opponent_ itself. A copy of player_ would be taken for the opponent.
  Player_IC player_;
  Player_IC opponent_;
};

class FireAndWaterPanelCtrl : public FireAndWaterCtrl_Base {
 public:
  void DoCallNumberThing(int number) override {
    // The life is lost on the card right away, while the life bar follows only when the shot
    // lands.
    const OpponentTurn turn = LetOpponentStrike(*PanelData(), number);
    // Wins is a strike as well, so the fatal shot is shown like the others before the verdict.
    if (turn != OpponentTurn::Waits) ShowAttack(opponent_, player_);
    if (turn != OpponentTurn::Wins) return;
    // Leaves time for the last shot to land and for the player's flame to go down before the loss
    // is shown and sent.
    Tweens::Sequence(this).Wait(kVerdictSeconds).Call([this] {
      ShowLoseEffect(/*isAutoHidden=*/false);
      SendBingoFail();
    });
  }

 protected:
  void OnStart() override {
    RoomView::OnStart();
    // The braces make copies of both fighters. That does for this loop, which only changes the
    // nodes their handles lead to, but such copies must not go to ShowAttack.
    for (const Player_IC& fighter : {player_, opponent_}) {
      TransformExtensions::SwapState(fighter.icon, true);
      fighter.life->SetActive(true);
      fighter.knockedOut->SetActive(false);
      fighter.lifeValue->SetFillAmount(1);
      ShowTally(fighter.lifeInfo, kDuelLives, kDuelLives);
    }
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // A daub that gained nothing, such as one made by a power, fires no shot.
    if (ProgressOf(*result).gained > 0) ShowAttack(player_, opponent_);
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kVerdictSeconds); }

 private:
  void ShowAttack(const Player_IC& attacker, const Player_IC& target) {
    PlaySpecilSound(&attacker == &player_ ? "fire_fire" : "fire_water");
    attacker.icon->Get<Animation>()->Play("Throw");
    const Handle<Node> shot = CopyAt(attacker.self, attacker.attackEffect);
    // `target` is captured by reference, which holds because it is a member of this view and not a
    // local. ShowHit also needs that very object to know whose lives to read.
    FlyTo(shot, target.self, [this, &target] { ShowHit(target); });
  }

  void ShowHit(const Player_IC& fighter) {
    // Lives are read on landing, so the bar shows the card's state at that moment and not one life
    // less per shot. If two misses in a row bring the player from 12 to 10 while both shots are in
    // the air, the first to land already shows 10.
    const int lives = &fighter == &player_ ? PlayerLives(*PanelData()) : OpponentLives(*PanelData());
    fighter.icon->Get<Animation>()->Play("Hit");
    fighter.self->Require<Animation>("Impact")->Play();
    MoveGauge(fighter.lifeValue, lives, kDuelLives, kDrainSeconds);
    ShowTally(fighter.lifeInfo, lives, kDuelLives);
    // From here on the fighter is beaten, with 0 lives.
    if (lives > 0) return;
    Tweens::Sequence(this).Wait(kStaggerSeconds).Call([&fighter] {
      // The life bar goes before the sign beneath it is shown and the icon changes to its beaten
      // look.
      fighter.life->SetActive(false);
      fighter.knockedOut->SetActive(true);
      TransformExtensions::SwapState(fighter.icon, false);
    });
  }
};

}  // namespace

void AddFireAndWaterView(ComponentTable& table) { table.Add<FireAndWaterPanelCtrl>("FireAndWaterPanelCtrl"); }

}  // namespace rooms
