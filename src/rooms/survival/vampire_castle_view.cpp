// VampireCastle's card: daubs shoot light at the bats, and the bats swoop down to carry cells off.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/helpers/random_helper.h"
#include "framework/nodes/appearance.h"
#include "rooms/survival/vampire_castle.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

// From the winning daub until the bingo effect.
constexpr float kFinaleSeconds = 1.5f;
/// Where a bat takes hold of a cell.
constexpr Vec2 kGrip{0, 30};
// How large the crucifix has grown when it reaches the big one's place.
constexpr float kRaisedCrucifixScale = 2;
constexpr float kCrucifixShineSeconds = 0.5f;

// A beam takes longer the further it has to go.
constexpr float kShortestBeamSeconds = 0.3f;
// The time for a beam of kLongestBeam or more. One of 450, half of that, takes 0.3 + 0.5 * 0.3 =
// 0.45 seconds.
constexpr float kLongestBeamSeconds = 0.6f;
constexpr float kLongestBeam = 900;
// How long a bat takes to shrink away once the beam has reached it.
constexpr float kDazzleSeconds = 0.3f;

class VampireCastleCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    collectInfo_ = Require<Text>("CollectPart/CollectInfo");
    vampire_ = Require("CollectPart/Vampire");
    // The vampire's looks while bats are left and once they are gone.
    for (const char* look : {"On", "Off"}) vampire_->Require(look);
    bats_ = Require("CollectPart/Bats");
    crucifix_ = Require("CollectPart/Crucifix");
    curifixBig_ = Require("CollectPart/CurifixBig");
    attackLight_ = Require("CollectPart/AttackLight");
  }

  Handle<Text> collectInfo_;
  Handle<Node> vampire_;
  Handle<Node> bats_;
  Handle<Node> crucifix_;
  // Takes the place of the flying crucifix when that arrives, and is the source of the beams that
  // follow.
  Handle<Node> curifixBig_;
  Handle<Node> attackLight_;
};

class VampireCastlePanelCtrl : public VampireCastleCtrl_Base {
 public:
  void DoCallNumberThing(int number) override {
    // With no bat left to show, the card is not raided either, so this has to come before
    // LetBatsRaid.
    if (aliveBats_.empty()) return;
    const BatRaid raid = LetBatsRaid(*PanelData(), number);
    // The chosen bat stays in the list: it comes back from the raid and can be sent again or shot.
    if (raid.taken) CarryOff(*BingoNodeToGridNode(*raid.taken), RandomHelper::RandomGet(aliveBats_));
    if (raid.castleFell) SendBingoFail();
  }

 protected:
  void OnStart() override {
    RoomView::OnStart();
    // The places are noted before any bat has flown, as each has to find its way home later. The
    // tally counts these nodes, so there have to be kVampireBats of them to agree with the card.
    for (const Handle<Node>& bat : bats_->Children()) aliveBats_.push_back({bat, bat->LocalPosition()});
    ShowBatsLeft();
  }

  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const BingoGridNode& cell = CellOf(*result);
    // Tested first because the crucifix gains bats as well, and would otherwise shoot down a
    // single one.
    if (IsSpecial(*result->Node)) {
      RaiseCrucifix(cell);
    } else if (ProgressOf(*result).gained > 0 && !aliveBats_.empty()) {
      // Takes the bat off the list as the beam sets out, so that no later beam or raid can choose
      // it.
      ShowLight(cell.NodeObj, RandomHelper::RandomGet(aliveBats_, /*isDelete=*/true).node);
      ShowBatsLeft();
    }
    if (CastleFellBy(*result)) SendBingoFail();
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kFinaleSeconds); }

 private:
  struct Bat {
    Handle<Node> node;
    Vec2 home;
  };

  // The sequence keeps its own copy of the bat, whose entry may have left aliveBats_ before the
  // flight ends.
  void CarryOff(const BingoGridNode& cell, const Bat& bat) {
    PlaySpecilSound("bat_fly");
    Tweens::Sequence(this)
        .Append(Tweens::Move(bat.node, PlaceOf(cell.NodeObj, bat.node) + kGrip, kFlightSeconds))
        .Call([this, &cell, bat] { FlyHomeWith(cell, bat); });
  }

  void FlyHomeWith(const BingoGridNode& cell, const Bat& bat) {
    // The copy hangs from the bat and so travels with it. It has to be made before the cell is
    // hidden below.
    const Handle<Node> loot = CopyOnto(cell, cell.NodeObj, bat.node);
    loot->SendToBack();
    // The whole node, so that an item which lands on the cell later stays out of sight too.
    cell.NodeObj->SetActive(false);
    Tweens::Sequence(this)
        .Append(Tweens::Move(bat.node, bat.home, kFlightSeconds))
        .Append(Tweens::Scale(loot, 0, kPopSeconds))
        .Call([loot] { loot->Destroy(); });
  }

  // The bats stay listed until the small crucifix has arrived. Only then do the beams start and
  // the tally drop.
  void RaiseCrucifix(const BingoGridNode& cell) {
    const Handle<Node> crucifix = PopOnto(cell, crucifix_);
    Tweens::Sequence(this)
        .Wait(kPopSeconds)
        .Append(Tweens::Move(crucifix, PlaceOf(curifixBig_, crucifix), kFlightSeconds))
        .Join(Tweens::Scale(crucifix, kRaisedCrucifixScale, kFlightSeconds))
        .Call([this, crucifix] {
          crucifix->Destroy();
          curifixBig_->SetActive(true);
          // The exchange empties the list while the loop still goes through the old one.
          // ShowBatsLeft then counts 0 and gives the vampire its beaten look, although the beams
          // are still on their way.
          for (const Bat& bat : std::exchange(aliveBats_, {})) ShowLight(curifixBig_, bat.node);
          ShowBatsLeft();
        })
        .Wait(kCrucifixShineSeconds)
        .Append(Tweens::Scale(curifixBig_, 0, kPopSeconds));
  }

  // Shows a bat's end only; the callers take it off aliveBats_ themselves.
  void ShowLight(const Handle<Node>& source, const Handle<Node>& bat) {
    const Handle<Node> beam = CopyAt(source, attackLight_);
    const Vec2 from = beam->LocalPosition();
    // The share of the longest beam, held at 1 for bats further off. It is measured once, so a bat
    // that moves changes the beam's path but not its duration.
    const float reach = std::min(glm::distance(from, PlaceOf(bat, beam)) / kLongestBeam, 1.f);
    // It homes in, because the bat may be in mid-raid.
    const auto chase = [beam, bat, from](float part) {
      // `part` runs from 0 at the source to 1 at the bat, whose place is looked up anew at each
      // step.
      beam->SetLocalPosition(glm::mix(from, PlaceOf(bat, beam), part));
    };
    Tweens::Sequence(this)
        .Append(Tweens::Value(this, 0, 1, std::lerp(kShortestBeamSeconds, kLongestBeamSeconds, reach), chase))
        .Append(Tweens::Scale(bat, 0, kDazzleSeconds).Ease(Ease::InBack))
        .Call([beam, bat] {
          // The beam stays until the bat has shrunk to nothing, and then both go together.
          beam->Destroy();
          bat->SetActive(false);
        });
  }

  // Has to be called after each change to aliveBats_, since nothing else brings the tally and the
  // vampire's looks up to date.
  void ShowBatsLeft() {
    ShowTally(collectInfo_, static_cast<int>(aliveBats_.size()), kVampireBats);
    TransformExtensions::SwapState(vampire_, !aliveBats_.empty());
  }

  // The bats not yet shot at, including those away on a raid. A bat leaves the list when its beam
  // starts, before it is seen to fall.
  std::vector<Bat> aliveBats_;
};

}  // namespace

void AddVampireCastleView(ComponentTable& table) { table.Add<VampireCastlePanelCtrl>("VampireCastlePanelCtrl"); }

}  // namespace rooms
