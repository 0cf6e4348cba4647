/*
 * Builds small node trees from layout text, drives them by scrolling, gestures, moved nodes and
 * stepped frames, and checks what the widgets show or report. Lists and reels are judged by the
 * data index their bind callback receives and by where the cell ends up, drawn shapes by the area
 * of their triangles, and input and contact listeners by what their callbacks note down. Where a
 * widget reacts during a frame, the test steps frames between the change and its check.
 */
#include <gmock/gmock.h>

#include "framework/widgets/collision_listeners.h"
#include "framework/widgets/drag_listener.h"
#include "framework/widgets/highlight_mask.h"
#include "framework/widgets/hold_listener.h"
#include "framework/widgets/recycling_list.h"
#include "framework/widgets/reel.h"
#include "framework/widgets/round_images.h"
#include "framework/widgets/swipe_detector.h"
#include "platform/scene/physics.h"
#include "support/framework_test.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

namespace {

using WidgetsTest = FrameworkTest;

// Adds up half the absolute determinant of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, and the number of vertices has to be a multiple of three.
float AreaOf(Graphic& graphic) {
  const std::vector<Vertex> corners = graphic.GetMesh().Triangles();
  float area = 0;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    const Vec2 origin = corners[i].position;
    area += std::abs(Affine{corners[i + 1].position - origin, corners[i + 2].position - origin}.Determinant()) / 2;
  }
  return area;
}

TEST_F(WidgetsTest, AListRebindsOnlyWhatScrollsIntoView) {
  const Handle<Node> view = Build(R"(
    <node name="List" size="300 500"> <ScrollView elastic="false"/> <DynamicScrollRect Padding="20 30"/>
      <node name="Content" anchor="top" pivot="top" fill="x"/>
    </node>)");
  const Handle<Node> content = view->Child(0);
  const auto list = view->Get<DynamicScrollRect>();
  std::vector<int> bound;
  std::map<int, Handle<Node>> rows;
  // Returns the indices bound by this scroll alone, since the record is cleared first.
  const auto scrollTo = [&](float y) {
    bound.clear();
    content->SetAnchoredPosition({0, y});
    StepFrames();
    return bound;
  };
  const auto bind = [&](Handle<Node> row, int index) { bound.push_back(index), rows[index] = row; };
  list->Init(100, bind, Build(R"(<node name="Row" size="300 100" active="false"/>)"));

  // Five rows of 100 fill the 500 of the view, and one more is kept for when it stands between two
  // rows.
  EXPECT_THAT(scrollTo(0), ElementsAre(0, 1, 2, 3, 4, 5));
  // 100 rows of 100, with padding of 20 before and 30 after them. The centre of row 0 lies 20 + 50
  // = 70 below the top.
  EXPECT_EQ(content->Size().y, 10050);
  EXPECT_EQ(rows[0]->LocalPosition().y, -70);
  EXPECT_THAT(scrollTo(110), ElementsAre());
  // Row 0 ends at 120 and row 6 begins at 620. A view from 130 to 630 has passed both edges, one
  // from 110 to 610 neither.
  EXPECT_THAT(scrollTo(130), ElementsAre(6));
  EXPECT_EQ(rows[6]->LocalPosition().y, -670);
  EXPECT_THAT(scrollTo(110), ElementsAre(0));
  EXPECT_THAT(scrollTo(9550), ElementsAre(94, 95, 96, 97, 98, 99));

  bound.clear();
  // Binds at once, without a frame. The four nodes left over stay children of the content but are
  // switched off.
  list->ReBuildScrollRect(2);
  EXPECT_THAT(bound, ElementsAre(0, 1));
  EXPECT_EQ(content->ChildCount(), 6);
  EXPECT_FALSE(content->Child(2)->IsActive());
}

TEST_F(WidgetsTest, AReelWrapsCellsAtEitherEnd) {
  const auto reel = Build(R"(<node name="Reel" size="100 300"><LoopScrollReel/></node>)")->Get<LoopScrollReel>();
  std::map<Node*, int> shown;
  const auto cells = [&] {
    std::vector<std::pair<int, float>> result;
    // An empty handle ends the loop, so the result has as many entries as the reel has cells.
    for (int i = 0; const auto cell = reel->GetItem(i); ++i)
      result.emplace_back(shown[cell.Get()], cell->LocalPosition().y);
    return result;
  };
  const auto bind = [&](Handle<Node> cell, int dataIndex, int) { shown[cell.Get()] = dataIndex; };
  reel->Init(0, bind, Build(R"(<node name="Cell" size="100"/>)"));
  // There are no cells yet, and the 10 is not carried over to them: cell 0 starts at 100 and
  // stands at 40 after the move by -60.
  reel->DoMove(10);
  reel->CreateItems();
  reel->DoMove(-60);
  // Cell 3 would have come to -260, wholly below the view, so it returns at the top as index -1.
  // Indices may be negative.
  EXPECT_THAT(cells(), ElementsAre(Pair(-1, 140), Pair(0, 40), Pair(1, -60), Pair(2, -160)));
  // Longer than one cell: -1 and 0 would come to 310 and 210, so both wrap to the bottom within a
  // single move, as 3 and 4.
  reel->DoMove(170);
  EXPECT_THAT(cells(), ElementsAre(Pair(1, 110), Pair(2, 10), Pair(3, -90), Pair(4, -190)));
}

TEST_F(WidgetsTest, AListThatScrollsSidewaysRunsToTheRight) {
  const Handle<Node> view = Build(R"(
    <node name="List" size="200 100"> <ScrollView horizontal="true" vertical="false"/> <DynamicScrollRect/>
      <node name="Content" anchor="left" pivot="left" fill="y"/>
    </node>)");
  std::map<int, Handle<Node>> items;
  const auto bind = [&](Handle<Node> item, int index) { items[index] = item; };
  view->Get<DynamicScrollRect>()->Init(10, bind, Build(R"(<node name="Item" size="100"/>)"));
  StepFrames();
  view->Child(0)->SetAnchoredPosition({-110, 0});
  StepFrames();
  ASSERT_EQ(items.size(), 4u);
  // Item 0 ends at 100, left of a view that begins at 110, so its node now serves item 3, whose
  // centre is at 300 + 50.
  EXPECT_EQ(items[3], items[0]);
  EXPECT_EQ(items[3]->LocalPosition().x, 350);
}

TEST_F(WidgetsTest, AReelThatMovesRightFillsInFromTheLeft) {
  const auto reel =
      Build(R"(<node name="Reel" size="300 100"><LoopScrollReel ScrollDirection="X"/></node>)")->Get<LoopScrollReel>();
  int lastBound = 0;
  reel->Init(
      0, [&](Handle<Node>, int dataIndex, int) { lastBound = dataIndex; }, Build(R"(<node name="C" size="100"/>)"));
  reel->CreateItems();
  reel->DoMove(60);
  // Cell 0 has moved from -100 to -40, and the gap this leaves is filled by index -1, one cell to
  // its left.
  EXPECT_EQ(lastBound, -1);
  EXPECT_EQ(reel->GetItem(0)->LocalPosition().x, -140);
}

TEST_F(WidgetsTest, AMaskCutsItsHolesAndKeepsVanishedOnes) {
  const Handle<Node> shade = Build(R"(
    <node name="Shade" size="100"> <HightLinghtMask Mask="A" OtherMasks="B"/>
      <node name="A" size="20"/> <node name="B" size="20" at="10 10"/>
    </node>)");
  const auto mask = shade->Get<HightLinghtMask>();
  StepFrames();
  // Each hole measures 400, but they share a corner of 100 that may be cut just once, which makes
  // 700.
  EXPECT_NEAR(AreaOf(*mask), 10000 - 700, 1);
  shade->Find("B")->SetActive(false);
  StepFrames();
  EXPECT_NEAR(AreaOf(*mask), 10000 - 700, 1);
  // Moving A rebuilds the mesh, and now the hole of the hidden B is gone. A reaches from 40 to 60
  // across the edge at 50, so 10 by 20 of it is cut.
  shade->Find("A")->SetLocalPosition({50, 0});
  StepFrames();
  EXPECT_NEAR(AreaOf(*mask), 10000 - 200, 1);
}

TEST_F(WidgetsTest, RoundImagesCoverTheirOutlines) {
  // The area of a circle of radius 50. A mesh of straight segments falls a little short of it,
  // hence the tolerances.
  constexpr float kDisc = 7854;
  const Handle<Node> node = Build(R"(<node name="N" size="100"><CricleImage/><RoundedCornerImage size="0"/></node>)");
  EXPECT_NEAR(AreaOf(*node->Get<CricleImage>()), kDisc, 70);

  const auto rounded = node->Get<RoundedCornerImage>();
  EXPECT_NEAR(AreaOf(*rounded), 10000, 1);
  // At this size the four rounded corners use up the whole square, so the outline becomes a disc.
  rounded->SetSize(3);
  rounded->SetSegements(80);
  rounded->SetFillMethod(FillMethod::Horizontal);
  rounded->SetFillAmount(0.5f);
  EXPECT_NEAR(AreaOf(*rounded), kDisc / 2, 2);
}

TEST_F(WidgetsTest, ASwipeMustBeLongEnoughAndNotTooSoon) {
  const Handle<Node> outer = Build(R"(
    <node name="Outer" size="600"> <GustureCapture Dir="X"/>
      <node name="Inner" size="600"> <HitArea/> <GustureCapture Dir="Y" SendToParent="true"/> </node>
    </node>)");
  std::vector<float> swipes;
  for (const auto& detector : outer->GetAllInTree<GustureCapture>()) {
    detector->OnGustureEnd.Add([&](float distance) { swipes.push_back(distance); });
  }
  StepSeconds(1);
  // Too short to count, while the 40 that follows is enough.
  Gestures::Drag({}, {0, 35}, 2);
  Gestures::Drag({}, {0, -40}, 2);
  // Inner has just reported its -40, so the 200 along y comes too soon. Outer gets the same drag
  // passed up and, not having fired yet, reports the 100 along x.
  Gestures::Drag({}, {100, 200}, 2);
  EXPECT_THAT(swipes, ElementsAre(FloatNear(-40, 0.1f), FloatNear(100, 0.1f)));
}

TEST_F(WidgetsTest, APressIsAClickOrAHoldOrADrag) {
  const Handle<Node> node = Build(R"(<node name="N" size="300"> <HoldEventListener/> <DragEventListener/> </node>)");
  std::string notes;
  node->Get<HoldEventListener>()->onClick.Add([&] { notes += "click "; });
  node->Get<HoldEventListener>()->onHold.Add([&] { notes += "hold "; });
  node->Get<DragEventListener>()->onEndDrag = [&](const DragEventParm& drag) { notes += drag.target->Name(); };
  // One second makes a click and 2.5 a hold, whose release adds no click.
  for (const float seconds : {1.f, 2.5f}) {
    Gestures::Press({});
    StepSeconds(seconds);
    Gestures::Release({});
  }
  // Silences the press callbacks, while the drag listener on the same node goes on working.
  node->Get<HoldEventListener>()->SetInteractable(false);
  Gestures::Drag({}, {100, 0});
  EXPECT_EQ(notes, "click hold N");
}

TEST_F(WidgetsTest, ContactsClimbToTheListenerOfTheirKind) {
  const Handle<Node> table = Build(R"(
    <node name="Table"> <ColiderListener/> <ColiderListener2D/>
      <node name="Ball"> <BoxCollider size="10"/> <ColiderReceiver/> </node>
      <node name="Pin"> <BoxCollider size="10"/> </node>
    </node>)");
  std::string notes;
  const auto note = [&](char letter) {
    return [&notes, letter](ColiderReceiver&, const Contact&) { notes += letter; };
  };
  table->Get<ColiderListener>()->onColiderStart.Add(note('S'));
  table->Get<ColiderListener>()->onColidering.Add(note('-'));
  table->Get<ColiderListener>()->onColiderEnd.Add(note('E'));
  table->Get<ColiderListener2D>()->onColiderStart.Add(note('?'));
  // Both boxes lie at the origin and overlap: the first frame gives S, the next two a dash each.
  // Moving the ball 50 away gives one E, although two frames follow.
  StepFrames(3);
  table->Find("Ball")->SetLocalPosition({50, 0});
  StepFrames(2);
  EXPECT_EQ(notes, "S--E");

  // Contacts of flat boxes go to ColiderListener2D instead. The switch is made while the boxes are
  // apart, so no contact is under way.
  for (const auto& box : table->GetAllInTree<BoxCollider>()) box->flat = true;
  table->Find("Ball")->SetLocalPosition({});
  StepFrames(2);
  EXPECT_EQ(notes, "S--E?");
}

}  // namespace
