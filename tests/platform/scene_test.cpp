/*
 * Builds small node trees, mostly from XML text, and checks how nodes and components live, run,
 * copy, load, lay out and report errors. Probe is the witness: each step of its life adds a line
 * to a list kept in the run state, then calls a hook through which a test can interfere in the
 * middle of that step. Tests step frames by hand and take the list, which empties it, so each
 * expectation covers only what happened since the last take.
 */
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include "core/callback.h"
#include "core/run_state.h"
#include "platform/layout/component_table.h"
#include "platform/layout/layout.h"
#include "platform/scene/properties.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string>& Steps() { return RunState<std::vector<std::string>>(); }
std::vector<std::string> TakeSteps() { return std::exchange(Steps(), {}); }

/// Notes each step of its life as "<node name> <step>".
struct Probe : Component {
  // Only what is named here can be set from a layout or carried over to a clone; scratch is left
  // out, which the clone test relies on.
  void Describe(Properties& properties) override {
    properties("count", count);
    properties("target", target);
    properties("peers", peers);
  }
  void OnAwake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& step) {
    // Noted before the hook runs, so the step is on record even if the hook throws or destroys
    // this node.
    Steps().push_back(Owner()->Name() + ' ' + step);
    onStep(step);
  }

  // Notes "back" in the frame in which Inner ends, then needs one more frame to reach "end".
  Routine Outer() {
    Note("outer");
    co_await Inner();
    Note("back");
    co_await Wait::NextFrame();
    Note("end");
  }
  Routine Inner() {
    Note("inner");
    co_await Wait::Seconds(0.09f);
  }

  int count = 0;
  int scratch = 0;
  Handle<Node> target;
  std::vector<Handle<Probe>> peers;
  Callback<const std::string&> onStep;
};

class Nodes : public SceneTest {
 protected:
  // Layouts find components by name, so Probe has to be registered before a test builds one.
  Nodes() { ComponentTable::Current().Add<Probe>("Probe"); }

  // A points at its own children, one of them inactive. This gives the clone test links to
  // redirect and the life cycle tests a node that must stay silent.
  static Handle<Node> BuildFamily() {
    return Build(R"(<node name="A"><Probe count="3" target="B" peers="B, C"/>
                      <node name="B"><Probe/></node><node name="C" active="false"><Probe/></node></node>)");
  }
};

TEST_F(Nodes, WakeAtOnceStartLaterAndOnlyWhenActive) {
  const Handle<Node> a = BuildFamily();
  // Parents come before children, and each node is enabled before the next one wakes. C is
  // inactive and notes nothing.
  EXPECT_THAT(TakeSteps(), ElementsAre("A awake", "A enable", "B awake", "B enable"));
  StepFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("A start", "B start", "A update", "B update"));

  a->Find("B")->SetActive(false);
  a->Find("B")->SetActive(true);
  StepFrames();
  // No second "start": switching a node off and on again repeats only disable and enable.
  EXPECT_THAT(TakeSteps(), ElementsAre("B disable", "B enable", "A update", "B update"));

  a->Destroy();
  // The whole tree is disabled before any of it is destroyed. C never woke, so it notes neither
  // step.
  EXPECT_THAT(TakeSteps(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(a);
}

TEST_F(Nodes, MayBeDestroyedFromAnyStepOfTheirOwnTree) {
  for (const std::string when : {"start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(when);
    const Handle<Node> a = BuildFamily();
    const Handle<Node> b = a->Find("B");
    // The hook sits on the child and destroys the parent, so the tree goes while one of its own
    // steps is still running.
    b->Get<Probe>()->onStep = [&](const std::string& step) {
      if (step == when) a->Destroy();
    };
    StepFrames();
    // For "start" and "update" the frame above has already destroyed B. For "disable" and
    // "destroy" this call sets off the hook, which makes the destruction of A begin inside that of
    // B.
    if (b) b->Destroy();
    StepFrames();
    EXPECT_FALSE(a || b);
    const std::vector<std::string> steps = TakeSteps();
    EXPECT_EQ(std::ranges::count(steps, "A destroy"), 1);
    EXPECT_EQ(std::ranges::count(steps, "B destroy"), 1);
  }
}

TEST_F(Nodes, WhatADestroyStepHangsUnderTheDyingTreeIsDestroyedWithIt) {
  const Handle<Node> a = BuildFamily();
  Handle<Node> late;
  a->Require<Probe>("B")->onStep = [&](const std::string& step) {
    if (step == "destroy") late = Node::Create("Late", a);
  };
  a->Destroy();
  // A handle that was never set is false too, so this first proves that the hook ran and made the
  // node.
  ASSERT_TRUE(late.WasSet());
  EXPECT_FALSE(late);
}

TEST_F(Nodes, DeferredDestroysWaitForTheirFrame) {
  const Handle<Node> a = BuildFamily();
  a->Find("B")->DestroyAtFrameEnd();
  a->Find("C")->DestroyAfter(0.5f);
  // Neither call acts at once, and the count includes C although it is inactive.
  EXPECT_EQ(a->ChildCount(), 2);
  StepFrames();
  EXPECT_EQ(a->ChildCount(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(a->ChildCount(), 0);
}

TEST_F(Nodes, AFailingStepIsLoggedAndTheFrameGoesOn) {
  const Handle<Node> a = BuildFamily();
  a->Get<Probe>()->onStep = [a](const std::string& step) {
    // Requiring a child that does not exist fails inside A's update; B, updated after A in the
    // same frame, must still get its turn.
    if (step == "update") a->Require("Missing");
  };
  StepFrames();
  EXPECT_EQ(TakeSteps().back(), "B update");
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(Nodes, ClonesTakeSettingsOnlyAndPointIntoThemselves) {
  const Handle<Node> a = BuildFamily();
  const Handle<Node> outsider = Node::Create("Outsider");
  a->Get<Probe>()->scratch = 9;
  a->Require<Probe>("B")->target = outsider;

  const Handle<Node> copy = a->Clone();
  const Handle<Probe> probe = copy->Get<Probe>();
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(probe->scratch, 0);
  // A link to a node inside the cloned tree is redirected to the copy of that node, while the link
  // to the outsider below stays as it is.
  EXPECT_EQ(probe->target, copy->Find("B"));
  EXPECT_THAT(probe->peers, ElementsAre(copy->Require<Probe>("B"), copy->Require<Probe>("C")));
  EXPECT_EQ(copy->Require<Probe>("B")->target, outsider);
}

TEST_F(Nodes, RoutinesNestWithoutLosingFramesAndEndWithTheirNode) {
  const Handle<Node> node = Node::Create("R");
  const Handle<Probe> probe = node->Add<Probe>();
  // Disabling the probe keeps start and update out of the list, and shows that a routine runs on a
  // disabled component.
  probe->SetEnabled(false);
  TakeSteps();

  probe->StartRoutine(probe->Outer());
  // Starting a routine runs it at once, through the nested one, up to the first wait.
  EXPECT_THAT(TakeSteps(), ElementsAre("R outer", "R inner"));
  StepFrames(2);
  EXPECT_THAT(TakeSteps(), IsEmpty());
  StepFrames();
  EXPECT_THAT(TakeSteps(), ElementsAre("R back"));

  // The routine is now waiting for its next frame. Deactivating the node ends it for good, so
  // "end" is not noted even after the node is active again.
  node->SetActive(false);
  node->SetActive(true);
  StepFrames(2);
  EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(Nodes, LoadingASceneSparesKeptNodes) {
  const Handle<Node> kept = Node::Create("Kept");
  const Handle<Node> dropped = Node::Create("Dropped");
  Scene::KeepAcrossLoads(kept);
  Scene::Load(
      *BuildLayout(R"(<node name="main"><node name="A"><Probe target="../B"/></node><node name="B"/></node>)", ""));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  // The target "../B" is looked up from the node that holds the probe: up to main, then down to B.
  EXPECT_EQ(Scene::FindComponent<Probe>()->target->Path(), "B");
}

TEST_F(Nodes, RectanglesFollowAnchorsAndSurviveAMove) {
  const Handle<Node> root = Build(R"(<node name="Root" size="200 100">
      <node name="Bar" fill="x" inset="10 0 30 0" anchor="top" pivot="top" size="0 20"/>
      <node name="Small" at="50 0" scale="0.5" rotation="90"/></node>)");
  const Handle<Node> bar = root->Find("Bar");
  // Root spans -100 to 100 across and -50 to 50 up. Insets of 10 and 30 leave -90 to 70, and a
  // height of 20 hung from the top leaves 30 to 50.
  EXPECT_EQ(bar->WorldRect(), (Rect{{-90, 30}, {70, 50}}));
  root->SetSize({400, 200});
  EXPECT_EQ(bar->WorldRect(), (Rect{{-190, 80}, {170, 100}}));

  bar->SetParent(root->Find("Small"), Keep::WorldPlacement);
  // Small is turned and halved, so Bar's local values all change while its place in the world must
  // not. The tolerance allows for float rounding.
  EXPECT_LT(glm::distance(bar->WorldRect().min, Vec2(-190, 80)), 0.01f);
  EXPECT_LT(glm::distance(bar->WorldRect().max, Vec2(170, 100)), 0.01f);
  // Bar now lies under Root by way of Small, so this would close a loop.
  EXPECT_THROW(root->SetParent(bar), std::logic_error);
}

TEST_F(Nodes, PiecesTakeParametersChildrenAndEdits) {
  // The raw string needs the xml delimiter, because the expressions in it contain a bracket
  // followed by a quote, which would end a plain one.
  const Handle<Node> root = Build(R"xml(
      <piece name="box" pips="2" gap="$(pips * 5)" lid="">
        <node name="Box"><Probe count="$pips"/>
          <repeat count="$pips"><node name="Pip$(i + 1)" at="$((i - 1) * gap) 0"/></repeat>
          <node name="Lid" if="$lid"/>
          <node name="Inside"><slot/></node>
        </node>
      </piece>
      <node name="Root">
        <use piece="box" name="Big" pips="3" at="7 0">
          <Probe target="Inside/Toy"/> <node name="Toy"/> <edit path="Pip1" active="false"><Probe/></edit>
        </use>
      </node>)xml");
  const Handle<Node> box = root->Require("Big");
  // The default gap follows the pips passed in: 3 * 5 = 15. Pip3 has i = 2, so it stands at (2 -
  // 1) * 15 = 15, and Big adds 7.
  EXPECT_EQ(box->Require("Pip3")->WorldPosition(), Vec2(22, 0));
  EXPECT_FALSE(box->Find("Lid"));
  EXPECT_FALSE(box->Require<Probe>("Pip1")->Owner()->IsActive());
  // The Probe in the use element does not add a second one: it sets the target on the piece's own
  // Probe, which keeps its count.
  ASSERT_EQ(box->GetAll<Probe>().size(), 1u);
  EXPECT_EQ(box->Get<Probe>()->count, 3);
  EXPECT_EQ(box->Get<Probe>()->target->Name(), "Toy");
}

TEST_F(Nodes, ALayoutErrorNamesTheFileAndLine) {
  // Gives depth openings followed by as many closings: depth 2 with brackets makes "(())".
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < 2 * depth; ++i) text += i < depth ? open : close;
    return text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"<Nonsense/>", "unknown component Nonsense"},
      {R"(<Probe colour="red"/>)", "no attribute colour"},
      {R"(<Probe count="many"/>)", "many"},
      {R"(<Probe target="Nobody"/>)", "Nobody"},
      {R"(<node name="B" width="3"/>)", "no attribute width"},
      {R"(<use piece="absent"/>)", "unknown piece absent"},
      {R"(<node name="$what"/>)", "unknown parameter what"},
      {R"(<piece name="p"><use piece="p"/></piece><use piece="p"/>)", "uses itself"},
      {"<node name=B/>", "attribute"},
      // A downloaded layout must not be able to use up the stack, the memory or the player's patience.
      {nested(50'000, "<node>", "</node>"), "nested too deeply"},
      {nested(4, "<repeat count='1000'>", "</repeat>"), "expands too far"},
      {"<node name='$" + nested(200'000, "(", ")") + "'/>", "too long"},
      {R"(<piece name="p" a="x"><use piece="p" a="$a$a"/></piece><use piece="p"/>)", "too long"},
  };
  for (const auto& [body, complaint] : cases) {
    EXPECT_THAT([&] { Build("<node name='A'>\n" + body + "\n</node>"); },
                testing::ThrowsMessage<LayoutError>(AllOf(HasSubstr("test.xml:2: "), HasSubstr(complaint))));
  }
}

}  // namespace
