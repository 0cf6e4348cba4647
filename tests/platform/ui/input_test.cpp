/*
 * Plays pointer gestures on scenes of buttons and checks who hears of them. Clicks and events add
 * to one string of notes, so a single comparison covers which nodes were told, in what order and
 * how often. A press goes to the frontmost node that takes it and may climb to its parents, and
 * the tests cover what ends it without a click: a drag that is taken, a destroyed node, or a loss
 * of focus.
 */
#include "platform/animation/tweens.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/input/event_trigger.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace {
using namespace Gestures;

class InputTest : public SceneTest {
 protected:
  /// Every button notes its name when it is clicked.
  Handle<Node> Show(std::string_view xml) {
    const Handle<Node> root = Build(xml);
    for (const Handle<Button>& button : root->GetAllInTree<Button>()) {
      button->onClick.Add([this, name = button->Owner()->Name()] { notes_ += name; });
    }
    return root;
  }
  void Listen(const Handle<Node>& node, PointerEventType type, const std::string& note) {
    // A node keeps one trigger however often it is listened to.
    node->GetOrAdd<EventTrigger>()->On(type).Add([this, note](const PointerEvent&) { notes_ += note; });
  }
  // Empties the notes as well, so that the next check starts afresh.
  std::string TakeNotes() { return std::exchange(notes_, {}); }

  static constexpr std::string_view kOneButton = R"(<node name="A" size="200 100"><Button/></node>)";
  std::string notes_;
};

TEST_F(InputTest, PressesGoInDrawingOrderAcrossCanvasesAndClips) {
  const Handle<Node> root = Show(R"(
    <node name="Root">
      <node name="A" size="100"><Canvas order="5"/><Button/></node>
      <node name="B" size="400"><Button/></node>
      <node name="Window" size="200"><ClipRect/><node name="C" size="400"><Button/></node></node>
      <node name="Decoration" size="400"><Image/></node>
    </node>)");
  // A lies in front out to 50. C is clipped at 100 although it is wider, so 150 reaches B, and 300
  // is beyond them all.
  for (const float x : {0.f, 80.f, 150.f, 300.f}) Tap({x, 0});
  EXPECT_EQ(TakeNotes(), "ACB");

  root->Require<Button>("A")->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(TakeNotes(), "");
  // A disabled button still takes the press, so nothing behind it is clicked.
  EXPECT_EQ(EventSystem::PressedNode(), root->Find("A"));
}

TEST_F(InputTest, AClickClimbsAndADragClimbsFurtherAndCancelsIt) {
  const Handle<Node> root = Show(R"(
    <node name="Swipe" size="600">
      <node name="View" size="600">
        <ScrollView draggable="false"/>
        <node name="Card" size="400"><Button/><node name="Cell" size="50"><Image input="true"/></node></node>
      </node>
    </node>)");
  Drag({0, 0}, {0, 100});
  EXPECT_EQ(TakeNotes(), "Card") << "nothing takes the drag, and the press ends on the card";
  // The card ends at 200, so this release is outside it.
  Drag({0, 0}, {0, 280});
  EXPECT_EQ(TakeNotes(), "");

  Listen(root, PointerEventType::BeginDrag, "<");
  Listen(root, PointerEventType::EndDrag, ">");
  // Eight units are too few for a drag, so this still clicks. The longer one is taken by the root,
  // two levels above the card, and the click is dropped.
  Drag({0, 0}, {0, 8});
  Drag({0, 0}, {0, 100});
  EXPECT_EQ(TakeNotes(), "Card<>");
}

TEST_F(InputTest, EnterAndExitCountWhatIsInsideANode) {
  const Handle<Node> root = Show(R"(<node name="Outer" size="300"><node name="A" size="50"><Button/></node></node>)");
  Listen(root, PointerEventType::Enter, "in ");
  Listen(root, PointerEventType::Exit, "out ");
  // A lies inside Outer, so passing over it does not leave Outer, which hears of one entry and one
  // exit.
  for (const float x : {-400.f, -100.f, 0.f, 100.f, 400.f}) MoveTo({x, 0});
  EXPECT_EQ(notes_, "in out ");
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnNodeAtAnyStep) {
  using enum PointerEventType;
  for (const PointerEventType type : {Enter, Down, BeginDrag, Drag, Up, EndDrag}) {
    const Handle<Node> node = Show(kOneButton);
    node->Add<EventTrigger>()->On(type).Add([node](const PointerEvent&) { node->Destroy(); });
    // The name has to be qualified, since the enumerator Drag hides the gesture here. The move
    // ends over the button, so distance alone does not rule out a click.
    Gestures::Drag({0, 0}, {60, 0});
    EXPECT_FALSE(node);
  }
  EXPECT_EQ(notes_, "");

  const Handle<Node> node = Show(kOneButton);
  node->Require<Button>()->onClick.Add([node] { node->Destroy(); });
  Tap(node);
  // Nothing is left here to click, so the notes keep their single A.
  Tap({0, 0});
  EXPECT_EQ(notes_, "A");
}

TEST_F(InputTest, SwitchingOffOrLosingTheFocusEndsAPressWithoutAClick) {
  const Handle<Button> button = Show(kOneButton)->Require<Button>();
  Press({0, 0});
  EventSystem::SetEnabled(false);
  StepFrames();
  EXPECT_FALSE(button->IsPressed());
  // The pointer itself is still down: switching off the events ends the button's press, not the
  // input's own record.
  EXPECT_TRUE(Input::IsPointerHeld());
  Release({0, 0});
  Tap({0, 0});
  EventSystem::SetEnabled(true);

  Press({0, 0});
  Input::CancelPointers();
  Release({0, 0});
  EXPECT_EQ(notes_, "");
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenHeld) {
  Input::PressPointer({5, 5});
  Input::ReleasePointer({5, 5});
  // The release is put off by a frame, so code that looks once a frame sees the pointer held first
  // and released after.
  StepFrames();
  EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld() && Input::WasAnythingPressed());
  StepFrames();
  EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
  StepFrames();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheSquashLeavesTheScaleAndTheEdgeOfAButtonAlone) {
  const Handle<Node> node = Show(kOneButton);
  Press({99, 0});
  StepFrames(5);
  // Squashed below 190, the button ends short of the pointer at 99. The release must still count
  // as inside.
  EXPECT_LT(node->WorldRect().Width(), 190);
  Release({99, 0});
  EXPECT_EQ(notes_, "A");

  Tweens::Scale(node, 2, 0.2f);
  Tap(node);
  StepSeconds(1);
  // The squash and the tween run together, and the width has to come to exactly twice 200, with
  // nothing of the squash left in the scale.
  EXPECT_EQ(node->WorldRect().Width(), 400);
}
}  // namespace
