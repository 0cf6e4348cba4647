// KingKong's card: daubs uncover a jungle trail and the cages along it, and each captive thanks the gorilla who opens
// one.
#include <array>

#include "framework/nodes/appearance.h"
#include "platform/animation/animation.h"
#include "rooms/views/components.h"
#include "rooms/views/rescue_view.h"
#include "ui/transitions/show_hide.h"

namespace rooms {
namespace {

// Heard twice over: when the gorilla is placed, and as the call of the second captive after the
// girl.
constexpr std::string_view kRoar = "kingkong_gorilla";
/// The calls of the captives after the girl, who has none.
constexpr std::array<std::string_view, kRescueLastCaptive - kRescueGirl> kSoundTypes = {"kingkong_dinosaur", kRoar,
                                                                                        "kingkong_sparrow"};
constexpr float kPartingSeconds = 0.3f;

// Keeps the two nodes that serve as models: the people, one child for each room kind, and the
// message box that is copied for each release.
class KingKongCtrl_Base : public RescueView {
 protected:
  void FindObjs() override {
    peoplePrefabs_ = Require("CollectPart/PeoplePrefabs");
    messageBox_ = Require("CollectPart/MessageBox");
  }

  Handle<Node> peoplePrefabs_;
  Handle<Node> messageBox_;
};

class KingKongPanelCtrl : public KingKongCtrl_Base {
 protected:
  Handle<Node> PlaceFigure() override {
    PlaySpecilSound(kRoar);
    return PlacePerson(CellOfKind(kRescueHero));
  }

  Handle<Node> PlaceCaptive(const BingoGridNode& cell) override { return PlacePerson(cell); }

  // The box is copied while the sequence is being built, but the cage opens only when the sequence
  // gets there. The greeting then stays for kGreetingSeconds before the box goes. The callbacks
  // hold the cell by reference, so it must outlive the sequence.
  void AddRelease(TweenSequence& sequence, const BingoGridNode& cell) override {
    const Handle<Node> box = CopyOnto(cell, messageBox_);
    sequence.Call([this, &cell, box] { OpenCage(cell, box); })
        .Wait(kGreetingSeconds)
        .Call([box] {
          // The box is switched off in the callback of the swap. Switching it off right here would
          // cut short the hiding of its children.
          ShowHideSwaperExtention::ChildsShowHideSwap(box, false, Guard(box, [box] { box->SetActive(false); }));
        })
        .Wait(kPartingSeconds);
  }

 private:
  // Serves the gorilla and the captives alike, since the cell's room kind picks the picture.
  Handle<Node> PlacePerson(const BingoGridNode& cell) const {
    return PopOnto(cell, ChildForKind(peoplePrefabs_, *cell.NodeData));
  }

  // Frees the captive, then shows the box in one of two states, of which one is for the girl.
  void OpenCage(const BingoGridNode& cell, const Handle<Node>& box) {
    const int kind = cell.NodeData->NodeSpecilType;
    CaptiveOn(cell)->Require<Animation>()->Play("Free");
    box->BringToFront();
    ShowHideSwaperExtention::ChildsShowHideSwap(box, true);
    TransformExtensions::SwapState(box, kind == kRescueGirl);
    // The kind right after the girl takes index 0, the dinosaur, and the next takes 1, the roar.
    // The girl herself would give -1, so she has to be left out here.
    if (kind != kRescueGirl) PlaySpecilSound(kSoundTypes.at(kind - kRescueGirl - 1));
  }
};

}  // namespace

void AddKingKongView(ComponentTable& table) { table.Add<KingKongPanelCtrl>("KingKongPanelCtrl"); }

}  // namespace rooms
