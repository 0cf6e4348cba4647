/*
 * Checks the helpers that search, change and watch a tree of nodes, against one small tree built
 * afresh for each test. The tree has a turned root, a nested child, a child without text and an
 * inactive one, so each helper shows how it treats these cases. Later tests cover binders and
 * callbacks attached to nodes, where the order of adding, running and removing matters.
 */
#include <gmock/gmock.h>

#include "framework/nodes/appearance.h"
#include "framework/nodes/children.h"
#include "framework/nodes/event_triggers.h"
#include "framework/nodes/item_binders.h"
#include "framework/nodes/placement.h"
#include "framework/nodes/screen_flags.h"
#include "platform/ui/graphics/text.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using namespace TransformExtensions;

namespace {

// A binder for one row: it keeps the node it was made for and counts how often the wiring callback
// ran on it.
struct Row_IC {
  explicit Row_IC(Handle<Node> node) : self(std::move(node)) {}

  Handle<Node> self;
  int timesWired = 0;
};

class NodeHelpersTest : public FrameworkTest {
 protected:
  const Handle<Node> root = Build(R"(
    <node name="R" at="10 20" rotation="90"> <Text text="old"/>
      <node name="A"> <Text text="old"/> <node name="A1"><Text text="old"/></node> </node>
      <node name="B" size="50"/>
      <node name="C" active="false"> <Text text="old"/> </node>
    </node>)");
  const Handle<Node> a = root->Find("A");
  const Handle<Node> b = root->Find("B");
  const Handle<Node> c = root->Find("C");
};

TEST_F(NodeHelpersTest, SearchesRunFromTheLastChildAndWalksBreadthFirst) {
  const auto hasText = [](const Handle<Node>& node) { return static_cast<bool>(node->Get<Text>()); };
  // Only direct children are searched, so A1 is missing, while the inactive C is found.
  EXPECT_THAT(GetChilds(root, hasText), ElementsAre(c, a));
  EXPECT_EQ(GetChild(root, hasText), c);

  std::vector<std::string> paths;
  ForeachChilsTree(root, [&](const std::string& path, Handle<Node> node) {
    paths.push_back(path);
    EXPECT_EQ(GetTreePath(node, root), path);
  });
  EXPECT_THAT(paths, ElementsAre("A", "B", "C", "A/A1"));
  // B is not above A1, so the path runs from the top of the tree and includes the root's name.
  EXPECT_EQ(GetTreePath(a->Child(0), b), "R/A/A1");
  // The two nodes have different parents, so their ancestors that are siblings are given, A for A1
  // and C for itself.
  EXPECT_EQ(Util::FindCanSortTransform(a->Child(0), c), std::pair(a, c));
}

TEST_F(NodeHelpersTest, ChildrenAreAddedOneAtATimeAndDestroyedByFilter) {
  // Index 9 is far past the three children, yet only one copy is added. It is active although its
  // template C is not.
  EXPECT_TRUE(GetChild(root, 9, c)->IsActive());
  EXPECT_EQ(root->ChildCount(), 4);
  // Takes the copy along with C, since it has the same name.
  DestroyChilds(root, [](const Handle<Node>& child) { return child->Name() == "C"; });
  // The delayed form leaves the children in place until half a second has passed.
  DestroyChilds(root, 0.5f);
  EXPECT_THAT(root->Children(), ElementsAre(a, b));
  StepSeconds(0.6f);
  EXPECT_FALSE(GetLastChild(root));
}

TEST_F(NodeHelpersTest, TextReachesOnlyDirectChildren) {
  SetChildTextString(root, "new", /*setParent=*/false);
  // The walk goes root, A, A1, C. The root and the grandchild keep the old text, and the inactive
  // C is changed too.
  EXPECT_THAT(DepthForeach<Text>(root, [](Text& text) { return text.GetText(); }),
              ElementsAre("old", "new", "old", "new"));
}

TEST_F(NodeHelpersTest, WorldAxesAllowForTheParent) {
  SetRotationAxis(SetPositionAxis(b, Axis::X, 15), Axis::Z, 100);
  // B starts at the root's place, (10, 20). Moving it to x = 15 is a step of (5, 0) in the world,
  // which is (0, -5) inside a parent turned by 90 degrees. In the same way 100 degrees become 10.
  EXPECT_LT(glm::distance(b->LocalPosition(), Vec2(0, -5)), 0.001f);
  EXPECT_NEAR(b->Rotation(), 10, 0.001f);
}

TEST_F(NodeHelpersTest, ABinderIsMadeOnceAndStaysWithItsCopy) {
  const Callback<Row_IC&> wire = [](Row_IC& row) { ++row.timesWired; };
  const auto row = CreateWhithCtrl<Row_IC>(b, root, root, wire);
  // Asking again for the copy's binder returns the same object and does not run the wiring a
  // second time.
  EXPECT_EQ(GetItemCtrl<Row_IC>(row->self, root, wire), row);
  EXPECT_EQ(row->timesWired, 1);
  EXPECT_EQ(GetItemCtrl<Row_IC>(b, root)->self, b);
}

TEST_F(NodeHelpersTest, ACloseCallbackMayRemoveItself) {
  int calls = 0;
  ScreenCallback once;
  // Captures the variable by reference, so that the callback can pass itself to the removal once
  // it has been assigned.
  once = [&](Handle<Node> screen) { ++calls, RemoveCloseCallback(screen, once); };
  AddCloseCallback(root, once);
  AddCloseCallback(root, [&](Handle<Node>) { calls += 10; });
  ExecuteCloseCallback(root);
  ExecuteCloseCallback(root);
  // The first run adds 1 and 10, the second only 10. Removing itself does not make the first run
  // skip the callback after it.
  EXPECT_EQ(calls, 21);
}

TEST_F(NodeHelpersTest, ATriggerListensUntilRemoved) {
  int clicks = 0;
  // Held in a variable because removal has to be given the same callback that was added.
  const Callback<const PointerEvent&> count = [&](const PointerEvent&) { ++clicks; };
  AddEventTrigger(b, PointerEventType::Click, count);
  Gestures::Tap(b);
  RemoveEventTrigger(b, PointerEventType::Click, count);
  Gestures::Tap(b);
  EXPECT_EQ(clicks, 1);
}

TEST_F(NodeHelpersTest, AWillCloseCallbackThatChangesTheListEndsTheRun) {
  // Unlike the close callbacks above, these may not change their list while it runs: the rest are
  // dropped and a failure is logged.
  AddWillCloseCallback(root, [](Handle<Node> screen) { RemoveWillCloseCallback(screen); });
  AddWillCloseCallback(root, [](Handle<Node>) { ADD_FAILURE(); });
  ExecuteWillCloseCallback(root);
  ExpectFailureLogged("changed while they ran");
}

}  // namespace
