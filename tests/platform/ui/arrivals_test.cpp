// A press means what the player saw: whatever comes under the pointer takes no press until it has been seen there.
#include "platform/ui/input/arrivals.h"

#include <functional>

#include "platform/animation/tweens.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/input/event_trigger.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace {

/// Two buttons at the same place, the old one above: most cases have the new one take the old one's place.
constexpr std::string_view kLayout = R"(
  <node name="Root" size="1000">
    <node name="New" size="200 100"><CanvasGroup/><Button/></node>
    <node name="Old" size="200 100"><Button/></node>
  </node>)";

// One way for the new button to come under the pointer.
struct Change {
  const char* name;
  /// Done once the two have stood for long; the press comes in the next frame.
  std::function<void(Node& root)> make;
  /// How long the change goes on after it began, in seconds.
  float seconds = 0;
};

void Hide(Node& root, const char* name) { root.Require(name)->SetActive(false); }

// In the layout New comes first and Old is drawn over it, so sibling index 1 puts New on top. The
// last three start New out of place, at no size or unseen, and let a tween bring it in.
const Change kChanges[] = {
    {"appears over the old one", [](Node& root) { root.Require("New")->SetSiblingIndex(1); }},
    {"is left when the old one goes", [](Node& root) { Hide(root, "Old"); }},
    {"is left when the old one is destroyed", [](Node& root) { root.Require("Old")->Destroy(); }},
    {"moves into place",
     [](Node& root) {
       Hide(root, "Old");
       root.Require("New")->SetLocalPosition({300, 0});
       Tweens::Move(root.Require("New"), {0, 0}, 0.3f);
     },
     0.3f},
    {"pops in",
     [](Node& root) {
       Hide(root, "Old");
       root.Require("New")->SetScale(0);
       Tweens::Scale(root.Require("New"), 1, 0.25f);
     },
     0.25f},
    {"fades in",
     [](Node& root) {
       Hide(root, "Old");
       const Handle<CanvasGroup> group = root.Require<CanvasGroup>("New");
       group->SetAlpha(0);
       Tweens::Fade(group, 1, 0.3f);
     },
     0.3f},
};

// Every click adds the button's name to one string, so a test sees which button was clicked, how
// often and in what order.
class Arrival : public SceneTest, public testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    root_ = Build(kLayout);
    for (const Handle<Button>& button : root_->GetAllInTree<Button>()) {
      button->onClick.Add([this, name = button->Owner()->Name()] { clicks_ += name; });
    }
    // Lets both buttons stand long enough to count as seen, so that only the change made by the
    // test is new.
    StepSeconds(1);
  }

  /// A tap at the centre in the very next frame, whatever is there.
  void TapAtOnce() {
    // The press is queued before the frame is stepped, so a change made just before the tap meets
    // it in the same frame. A whole tap takes two frames.
    Input::PressPointer(MainView::WorldToScreen({0, 0}), Input::kMouse);
    StepFrames();
    Input::ReleasePointer(MainView::WorldToScreen({0, 0}), Input::kMouse);
    StepFrames();
  }

  Handle<Node> root_;
  std::string clicks_;
};

TEST_P(Arrival, TakesNoPressUntilItHasBeenSeen) {
  GetParam().make(*root_);
  TapAtOnce();
  EXPECT_EQ(clicks_, "") << "a press in the frame that it " << GetParam().name;

  StepSeconds(GetParam().seconds / 2);
  TapAtOnce();
  EXPECT_EQ(clicks_, "") << "a press while it " << GetParam().name;

  // The time to be seen counts from the end of the change, so the rest of the movement is waited
  // out first. The exact "New" also shows that the two refused taps did not click later.
  StepSeconds(GetParam().seconds / 2 + static_cast<float>(Arrivals::kSeenSeconds));
  TapAtOnce();
  EXPECT_EQ(clicks_, "New") << "a press once it has been seen";
}

INSTANTIATE_TEST_SUITE_P(Changes, Arrival, testing::ValuesIn(kChanges),
                         [](const auto& info) { return testing::PrintToString(info.index); });

// Has the same set-up but runs without a parameter, so its tests must not call GetParam.
class StillArrival : public Arrival {};

TEST_F(StillArrival, OneThatTakesAnothersPlaceWaitsLongerThanOneThatMerelyAppears) {
  const Handle<Node> fresh = root_->Require("New");
  fresh->SetActive(false);
  Hide(*root_, "Old");
  // Leaves the place empty for long enough that Old no longer counts as the one being replaced.
  StepSeconds(1);
  fresh->SetActive(true);
  StepSeconds(static_cast<float>(Arrivals::kSeenSeconds) + 0.05f);
  TapAtOnce();
  EXPECT_EQ(clicks_, "New") << "where nothing stood before";

  fresh->SetActive(false);
  root_->Require("Old")->SetActive(true);
  StepSeconds(1);
  // The old one goes in the frame that the new one comes, and a frame later.
  for (const int framesApart : {0, 1}) {
    clicks_.clear();
    Hide(*root_, "Old");
    StepFrames(framesApart);
    fresh->SetActive(true);
    StepSeconds(static_cast<float>(Arrivals::kSeenSeconds) + 0.05f);
    TapAtOnce();
    // With the wait above this comes to 0.15 seconds short of kReplacedSeconds, plus the two
    // frames of the first tap. The 0.1 seconds below and the frames of the second tap bring it to
    // the end.
    StepSeconds(static_cast<float>(Arrivals::kReplacedSeconds - Arrivals::kSeenSeconds) - 0.2f);
    TapAtOnce();
    EXPECT_EQ(clicks_, "") << framesApart << " frames apart: a press that meant the old one";
    StepSeconds(0.1f);
    TapAtOnce();
    EXPECT_EQ(clicks_, "New") << framesApart << " frames apart";

    // Puts Old back for a full second, so that the next round again replaces a button that has
    // long been seen.
    fresh->SetActive(false);
    root_->Require("Old")->SetActive(true);
    StepSeconds(1);
  }
}

TEST_F(StillArrival, WhatBreathesInPlaceOrChangesBesideThePointStillTakesPresses) {
  Hide(*root_, "Old");
  // The button never stops changing size, by up to 5 percent, yet it covers the point all the
  // time.
  Tweens::Scale(root_->Require("New"), 1.05f, 0.2f).Loops(kLoopForever, LoopMode::Yoyo);
  StepSeconds(0.5f);
  TapAtOnce();
  EXPECT_EQ(clicks_, "New");

  // Spans x from 350 to 450, clear of the tap at the centre, so its arrival must not delay the
  // button there.
  Build(R"(<node name="Beside" size="100" at="400 0"><Button/></node>)", root_);
  TapAtOnce();
  EXPECT_EQ(clicks_, "NewNew");
}

TEST_F(StillArrival, AButtonUnlockedUnderAHeldPressDoesNotClickOnItsRelease) {
  Hide(*root_, "Old");
  const Handle<Button> button = root_->Require<Button>("New");
  StepSeconds(0.5f);
  // The press has to land while the button is locked and the release after it is unlocked; a click
  // needs both on a button that accepts them.
  button->SetInteractable(false);
  Gestures::Press({0, 0});
  button->SetInteractable(true);
  Gestures::Release({0, 0});
  EXPECT_EQ(clicks_, "");
}

TEST_F(StillArrival, ARefusedPressMayStillBecomeADrag) {
  std::string drags;
  // The trigger sits on the root, above both buttons, so the drag reaches it although the press
  // was refused to New.
  root_->Add<EventTrigger>()->On(PointerEventType::BeginDrag).Add([&](const PointerEvent&) { drags += "<"; });
  Hide(*root_, "Old");
  Input::PressPointer(MainView::WorldToScreen({0, 0}), Input::kMouse);
  StepFrames();
  EXPECT_TRUE(EventSystem::WasPressRefused());
  Gestures::MoveTo({0, 200});
  Gestures::Release({0, 200});
  EXPECT_EQ(drags, "<");
  EXPECT_EQ(clicks_, "");
}

}  // namespace
