// OctopusCaptain's card: treasures speed a boat on towards its island, and hazards push it back.
#include "platform/animation/animation.h"
#include "platform/scene/properties.h"
#include "rooms/race/octopus_captain.h"
#include "rooms/views/boat_track.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"
#include "ui/effects/uv_offset.h"

namespace rooms {
namespace {

/// The share of the way that the free daub gives.
constexpr float kHeadStart = 0.4f;
// Taken off the boat's local x and not off its progress, so a hazard leaves the tally alone.
constexpr float kSetback = 50;
// Sail, DriftBack and the pause after DropAnchor share this time.
constexpr float kSailSeconds = 0.5f;

class OctopusCaptainCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    waterCtrl_ = Require<UIUVOffsetCtrl>("CollectPart/Water");
    track_ = BoatTrack(Require("CollectPart/BoatRange"));
    rocking_ = Require<Animation>("CollectPart/BoatRange/Boat");
    arriveMark_ = Require("CollectPart/BoatRange/Boat/ArriveMark");
    specilTypes_ = Require("CollectPart/SpecilTypes");
    collectInfoText_ = Require<Text>("CollectPart/CollectInfo/CollectInfoText");
  }

  Handle<UIUVOffsetCtrl> waterCtrl_;
  BoatTrack track_;
  Handle<Animation> rocking_;
  Handle<Node> arriveMark_;
  Handle<Node> specilTypes_;
  Handle<Text> collectInfoText_;
};

class OctopusCaptainPanelCtrl : public OctopusCaptainCtrl_Base {
 public:
  void Describe(Properties& properties) override {
    RoomView::Describe(properties);
    properties("FastSpeed", FastSpeed);
    properties("SlowSpeed", SlowSpeed);
  }

  /// Of the water after a treasure, and after a hazard.
  Vec2 FastSpeed;
  Vec2 SlowSpeed;

 protected:
  void OnStart() override {
    RoomView::OnStart();
    track_.boat->SetLocalPosition(track_.PlaceAt(0));
    ShowTally(collectInfoText_, 0, kOctopusTreasures);
  }

  // The count is read as the daub is shown and carried into the flight, so the boat heads for
  // where the card stood at that moment, even if more treasures turn up before the landing.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    const int treasures = CountOf(*PanelData());
    if (result->SelectType == DaubKind::Nst_StartFree) {
      // Through kHeadStart the free daub moves the boat off even with no treasures found.
      Sail(treasures);
    } else if (!waterCtrl_->isAutoAni && !arriveMark_->IsActiveSelf()) {
      // An active arrive mark stands for a boat that has anchored, and keeps later daubs from
      // setting the water and the rocking going again.
      waterCtrl_->isAutoAni = true;
      rocking_->Play();
    }
    if (IsSpecial(*result->Node)) HaulAboard(CellOf(*result), treasures);
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, [this](TweenSequence& finale) {
      finale.Wait(kFlightSeconds).Call([this] { DropAnchor(); }).Wait(kSailSeconds);
    });
  }

 private:
  // The water speed and the boat's move wait for the flight's callback. With 3 treasures found a
  // hazard drifts the boat back; with all 5 it takes the fast branch and calls Sail(5) instead.
  void HaulAboard(const BingoGridNode& cell, int treasures) {
    // A power may turn up a hazard along with the last treasure, and must not push the boat off its island.
    const bool isSetback = cell.NodeData->NodeSpecilType == kOctopusHazard && treasures < kOctopusTreasures;
    FlyTo(TurnUp(cell, ChildForKind(specilTypes_, *cell.NodeData)), track_.boat, [this, isSetback, treasures] {
      waterCtrl_->Speed = isSetback ? SlowSpeed : FastSpeed;
      if (isSetback) return DriftBack();
      Sail(treasures);
    });
  }

  void Sail(int treasures) {
    // The cast keeps the fraction: 3 of 5 gives 0.6, where whole-number division would give 0.
    const float progress = static_cast<float>(treasures) / kOctopusTreasures;
    // The target comes from the count and not from where the boat lies, so the next treasure makes
    // good any setback.
    Tweens::Move(track_.boat, track_.PlaceAt(progress, kHeadStart), kSailSeconds);
    ShowTally(collectInfoText_, treasures, kOctopusTreasures);
  }

  void DriftBack() {
    PlaySpecilSound("octopus_captain_item");
    // Measured from the boat's present place, so two completed drifts in a row take it back by
    // 100.
    Tweens::MoveX(track_.boat, track_.boat->LocalPosition().x - kSetback, kSailSeconds);
  }

  void DropAnchor() {
    arriveMark_->SetActive(true);
    Tweens::Scale(arriveMark_, 1, kPopSeconds).Ease(Ease::OutBack);
    waterCtrl_->isAutoAni = false;
    rocking_->Stop();
  }
};

}  // namespace

void AddOctopusCaptainView(ComponentTable& table) { table.Add<OctopusCaptainPanelCtrl>("OctopusCaptainPanelCtrl"); }

}  // namespace rooms
