/*
 * Builds a control from XML, drives it with taps, drags, typed text and keys, and reads the
 * outcome off the nodes. The value of a control is checked together with the parts that show it,
 * so one that keeps the right value but leaves its picture behind fails.
 */
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace {
using namespace Gestures;
using ControlsTest = SceneTest;

TEST_F(ControlsTest, TheCloneOfADisabledButtonGetsItsColoursBack) {
  const Handle<Node> original = Build(R"(<node name="A"><Button interactable="false"/><Image/></node>)");
  const Handle<Node> clone = original->Clone();
  // The clone is made while the button is greyed, so enabling it must lift the grey from the
  // clone's own image and leave the original's alone.
  clone->Require<Button>()->SetInteractable(true);
  EXPECT_TRUE(original->Require<Image>()->IsGreyed());
  EXPECT_FALSE(clone->Require<Image>()->IsGreyed());
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  const Handle<Node> tabs = Build(R"(
    <node name="Tabs">
      <ToggleGroup/>
      <node name="A" at="-100 0" size="80"><Toggle isOn="true" on="Mark"/><node name="Mark"/></node>
      <node name="B" at="100 0" size="80"><Toggle on="Mark"/><node name="Mark"/></node>
    </node>)");
  std::string notes;
  for (const Handle<Node>& tab : tabs->Children()) {
    tab->Require<Toggle>()->onValueChanged.Add([&notes, tab](bool on) { notes += tab->Name() + (on ? "+" : "-"); });
  }
  // A is on already, so its tap changes nothing. The first tap on B turns A off before B comes on,
  // and the second may not turn B off again.
  for (const char* name : {"A", "B", "B"}) Tap(tabs->Require(name));
  EXPECT_EQ(notes, "A-B+");
  EXPECT_FALSE(tabs->Require("A/Mark")->IsActive());
  EXPECT_TRUE(tabs->Require("B/Mark")->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  const Handle<Node> node = Build(R"(
    <node name="Slider" size="400 40">
      <Slider max="8" wholeNumbers="true" fill="Fill" handle="Knob"/>
      <node name="Fill" fill="true"/> <node name="Knob" size="40"/>
    </node>)");
  // The slider runs from -200 to 200, so 110 is 310 / 400 of 8, or 6.2, rounded to 6. The fill is
  // then 6 / 8 of 400 wide, and the knob stands at its end, 300 - 200.
  Tap({110, 0});
  EXPECT_EQ(node->Require<Slider>()->Value(), 6);
  EXPECT_EQ(node->Require("Fill")->Size().x, 300);
  EXPECT_EQ(node->Require("Knob")->LocalPosition().x, 100);
  Drag({0, 0}, {-600, 90});
  EXPECT_EQ(node->Require<Slider>()->Value(), 0);
}

TEST_F(ControlsTest, TextIsEditedByWholeCharactersUpToTheLimit) {
  const Handle<Node> node = Build(R"(
    <node name="Field" size="400 60"><TextInput limit="4"/><node name="Label" fill="true"><Text/></node></node>)");
  std::vector<std::string> ended;
  node->Require<TextInput>()->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

  Input::TypeText("unheard");
  Tap(node);
  Input::TypeText("aé\nöbcd");
  // The line break is dropped and the limit leaves "aéöb". The keys take out ö before the caret
  // and then é after it, so ñ goes in between a and b.
  for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) Input::PressKey(key);
  Input::TypeText("ñ");
  Tap({0, 300});
  EXPECT_EQ(ended, std::vector<std::string>{"añb"});
  EXPECT_EQ(node->Require<Text>("Label")->GetText(), "añb");

  Tap({-190, 0});
  Input::TypeText("<");
  Input::PressKey(Key::Enter);
  StepFrames();
  EXPECT_EQ(ended.back(), "<añb");
}

TEST_F(ControlsTest, ABoxForACodeLeavesOutBlanks) {
  const Handle<Node> node = Build(R"(
    <node name="Field" size="400 60"><TextInput limit="6" blanks="false"/><node name="Label" fill="true"><Text/></node></node>)");
  Tap(node);
  // Blanks must go before the limit is counted: with them, these nine characters would fill the
  // six places too early. The S then finds no room.
  Input::TypeText(" FRI END ");
  Input::TypeText("S");
  StepFrames();
  EXPECT_EQ(node->Require<TextInput>()->GetText(), "FRIEND");
}
}  // namespace
