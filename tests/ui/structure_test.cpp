/*
 * Checks three separate things: the text form of a marker component, the events around a layout
 * pass, and the release of linked graph nodes.
 */
#include "ui/effects/effects_test.h"
#include "ui/lists/event_row.h"
#include "ui/structure/graph_nodes.h"
#include "ui/structure/type_sign.h"

namespace {

using Structure = EffectsTest;
using namespace MyUITools;

TEST_F(Structure, MarkerHasAStableTextForm) {
  const auto sign = Node::Create("Plain")->Add<UITypeSign>();
  EXPECT_EQ(sign->Serialize(), "010100000000000000");
  const auto root = Build(R"(<node name="Root"><UITypeSign Type="UIRoot" ClassName="Hé" IsPublic="true"/></node>)");
  const std::string text = root->Get<UITypeSign>()->Serialize();
  EXPECT_EQ(text, "000100000348C3A901000000");
  // Reading the text into another marker and writing it again must give the same text.
  sign->Deserialize(text);
  EXPECT_EQ(sign->Serialize(), text);
  EXPECT_TRUE(MUTC::CheckObjIsSignRootObj(std::array{sign}));

  EXPECT_ANY_THROW(sign->Deserialize("030105"));
  // The failed call does not leave the marker as it was: Type was UIRoot before it.
  EXPECT_EQ(sign->Type, UIType::Button);
}

TEST_F(Structure, RowAnnouncesItsLayoutBeforeAndAfter) {
  const auto row = Build(R"(<node name="Row" size="300"><EventHorizontalLayoutGroup align="left"/>
                              <node name="Item" size="100"/></node>)");
  std::vector<float> places;
  const auto note = [&] { places.push_back(row->Child(0)->LocalPosition().x); };
  row->Get<EventHorizontalLayoutGroup>()->OnReBuildStart.Add(note);
  row->Get<EventHorizontalLayoutGroup>()->OnRebuildEnd.Add(note);
  StepFrames(3);
  // Two entries after three frames mean a single pass. The item's centre goes from 0 to -150 + 50
  // = -100.
  EXPECT_THAT(places, testing::ElementsAre(0, -100));
}

TEST(GraphNodes, NodesLinkedBothWaysAreStillFreed) {
  auto root = std::make_shared<TreeNode<int>>(1);
  const std::weak_ptr leaf = root->childs.emplace_back(std::make_shared<TreeNode<int>>(2, root));
  auto top = std::make_shared<JointNode<int>>(1);
  const std::weak_ptr below = top->down.emplace_back(std::make_shared<JointNode<int>>());
  // The link back up must not own its target, or the two nodes would keep each other alive.
  below.lock()->up.push_back(top);
  root.reset();
  top.reset();
  EXPECT_TRUE(leaf.expired() && below.expired());
}

}  // namespace
