// DragonBoat's card: with every daub the crew makes a stroke towards the finish.
#include "platform/animation/animation.h"
#include "rooms/race/dragon_boat.h"
#include "rooms/views/boat_track.h"
#include "rooms/views/components.h"
#include "rooms/views/counters.h"
#include "rooms/views/room_view.h"

namespace rooms {
namespace {

/// The share of the way that the first stroke covers.
constexpr float kHeadStart = 0.3f;
// The time the boat takes to reach the place of the latest stroke.
constexpr float kStrokeSeconds = 0.3f;
constexpr float kFinaleSeconds = 0.5f;

// Holds the track and the nodes around it. The boat is reached in two ways: track_ moves it, and
// stroke_ plays the crew's animation on the same node.
class DragonBoatCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    track_ = BoatTrack(Require("CollectPart/BoatRange"));
    stroke_ = Require<Animation>("CollectPart/BoatRange/Boat");
    arriveMark_ = Require("CollectPart/ArriveMark");
    collectInfoText_ = Require<Text>("CollectPart/CollectInfo/CollectInfoText");
  }

  BoatTrack track_;
  Handle<Animation> stroke_;
  Handle<Node> arriveMark_;
  Handle<Text> collectInfoText_;
};

class DragonBoatPanelCtrl : public DragonBoatCtrl_Base {
 protected:
  // Puts the boat at the start of the track, without the head start, and shows a tally of no
  // strokes.
  void OnStart() override {
    RoomView::OnStart();
    track_.boat->SetLocalPosition(track_.PlaceAt(0));
    ShowTally(collectInfoText_, 0, kDragonBoatStrokes);
  }

  // Takes the count from the card and keeps none here, so the boat cannot drift away from the
  // rule's own tally.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    Paddle(CountOf(*PanelData()));
    RoomView::DoNodeSelectSpecilAction(result);
  }

  // The mark is switched on while the finale is being built, and its growth runs alongside the
  // half-second wait.
  void ShowBingoEffect(TaskQuence& chain) override {
    ShowBingoEffectAfter(chain, [this](TweenSequence& finale) {
      arriveMark_->SetActive(true);
      finale.Wait(kFinaleSeconds).Join(Tweens::Scale(arriveMark_, 1, kPopSeconds).Ease(Ease::OutBack));
    });
  }

 private:
  // Moves the boat to the place that belongs to a count of strokes. The first one counts as
  // progress 0, so it covers just the head start. The second gives 2/13, about 0.15, and the
  // thirteenth gives 1, the end of the track. Without the cast, whole-number division would yield
  // 0 until the last stroke.
  void Paddle(int strokes) {
    const float progress = strokes == 1 ? 0 : static_cast<float>(strokes) / kDragonBoatStrokes;
    const Vec2 place = track_.PlaceAt(progress, kHeadStart);
    // The same count gives exactly the same place, so a repeated call neither plays the stroke and
    // its sound again nor restarts the move.
    if (place == lastPos_) return;
    lastPos_ = place;
    Tweens::Move(track_.boat, place, kStrokeSeconds);
    stroke_->Play();
    PlaySpecilSound("dragon_water");
    ShowTally(collectInfoText_, strokes, kDragonBoatStrokes);
  }

  // Where the boat was last sent, which during a move is not yet where it is.
  Vec2 lastPos_;
};

}  // namespace

void AddDragonBoatView(ComponentTable& table) { table.Add<DragonBoatPanelCtrl>("DragonBoatPanelCtrl"); }

}  // namespace rooms
