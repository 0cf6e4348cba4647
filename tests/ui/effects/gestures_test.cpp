/*
 * Feeds simulated pointers and the wheel to the input components and checks the events, gestures
 * and positions that come out. Points are in world units with the origin at the centre of the
 * stage, and the second finger's are converted to screen points by hand. Callbacks write into
 * locals or fixture members that the checks then read. Time is stepped explicitly, since holding,
 * coasting and snapping all depend on it.
 */
#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/text.h"
#include "ui/effects/effects_test.h"
#include "ui/grid/touch_grid.h"
#include "ui/input/pointer_listeners.h"
#include "ui/lists/parent_scroll.h"
#include "ui/lists/snapping.h"

namespace {

using testing::ElementsAre;
using Pointers = EffectsTest;

TEST_F(Pointers, ListenersPassOnWhatHappensWhileInteractable) {
  // The pad reaches 200 from the centre, so the drag to x = 300 leaves it.
  const auto node = Build(R"(<node name="Pad" size="400"><Canvas/>
                               <PointerDonwUpListener/><PointerInOutListener/><PointerMoveListener/></node>)");
  std::string heard;
  Vec2 draggedTo;
  node->Get<PointerDonwUpListener>()->onPointerDown.Add([&] { heard += "down "; });
  node->Get<PointerDonwUpListener>()->onPoinerUp.Add([&] { heard += "up "; });
  node->Get<PointerInOutListener>()->onPointerIn.Add([&] { heard += "in "; });
  node->Get<PointerInOutListener>()->onPoinerOut.Add([&] { heard += "out "; });
  node->Get<PointerMoveListener>()->onPointerMove.Add([&](Vec2 point) { draggedTo = point; });
  Gestures::Drag({0, 0}, {300, 40});
  // The release is reported although it happens outside the pad, after "out"; moves are followed
  // there as well.
  EXPECT_EQ(heard, "in down in out up ");
  EXPECT_THAT(draggedTo, IsAt(300, 40));

  heard.clear();
  // Switching the listeners off must silence all three kinds, so `draggedTo` keeps its old value.
  for (const auto& listener : node->GetAll<PointerListener>()) listener->interactable = false;
  Gestures::Drag({0, 0}, {-300, 0});
  EXPECT_EQ(heard, "");
  EXPECT_THAT(draggedTo, IsAt(300, 40));
}

TEST_F(Pointers, ScaleButtonShrinksWhileHeld) {
  const auto node = Build(R"(<node name="Button" size="100"><Canvas/><ScaleButton/></node>)");
  Gestures::Press({});
  StepSeconds(0.3f);
  EXPECT_NEAR(node->Scale().x, 0.85, 0.001);
  Gestures::Release({});
  // A quick tap right after a release must not leave the button shrunk by overlapping animations.
  Gestures::Tap(node);
  StepSeconds(0.3f);
  EXPECT_EQ(node->Scale(), Vec2(1));
}

TEST_F(Pointers, ParentScrollMovesOnlyWhenItIsHandedTheDragBack) {
  // Without inertia the content moves only by the drag itself, so the positions below do not
  // depend on coasting.
  const auto view = Build(R"(<node name="View" size="200"><Canvas/><ExecuteParentScroll inertia="false"/>
                               <node name="Content" size="200 900"/></node>)")
                        ->Get<ExecuteParentScroll>();
  // With no handlers set, the view keeps still.
  Gestures::Drag({0, -80}, {0, 80});
  EXPECT_EQ(view->Content()->LocalPosition().y, 0);
  // Handing its own drag methods back as the handlers restores ordinary scrolling.
  view->beginHandler = Bind(view.Get(), &ExecuteParentScroll::RealDragBegin);
  view->dragHandler = Bind(view.Get(), &ExecuteParentScroll::RealDrag);
  Gestures::Drag({0, -80}, {0, 80});
  EXPECT_GT(view->Content()->LocalPosition().y, 100);
}

class TouchGrid : public EffectsTest {
 protected:
  using enum GridOpreationType;

  // The field below is built by its initializer before this body runs, so it can be used here.
  TouchGrid() {
    const auto cell = Build(R"(<node name="Cell" active="false"><Image/><node name="Index"><Text/></node></node>)");
    // The table is 20 cells wide with cell 0 centred at (-200, 200), so a cell's index is row * 20
    // + column.
    field->CreateGrid(cell, 20, 20, 100, 100, 0, {-200, 200});
    field->onGridOpretionOver = [this](GridOpreationType gesture) { gestures.push_back(gesture); };
  }

  Handle<DragFixCountGrid> field =
      Build(R"(<node name="Field" size="500"><Canvas/><DragFixCountGrid/></node>)")->Get<DragFixCountGrid>();
  std::vector<GridOpreationType> gestures;
};

TEST_F(TouchGrid, TellsTapsLongPressesAndDragsApart) {
  std::vector<int> cells;
  field->onClickGrid =
      field->onLongTochGrid = [&](Vec2 point) { cells.push_back(field->GetNodeByPos(point)->dataIndex); };
  field->onGridDrag = [&](Vec2 step) { field->grid->MoveGird(step); };
  // Outside the field, which ends at 250, so it counts as no gesture.
  Gestures::Tap({400, 0});
  Gestures::Tap({-100, 100});
  Gestures::Press({0, 0});
  StepSeconds(0.5f);
  // A release 5 units away is still a long press, not a drag.
  Gestures::Release({5, 0});
  Gestures::Drag({200, 0}, {-200, 0}, 20);
  EXPECT_THAT(gestures, ElementsAre(Click, LongTouch, Drag));
  // (-100, 100) is column 1 of row 1, hence 21; (0, 0) is column 2 of row 2, hence 42.
  EXPECT_THAT(cells, ElementsAre(21, 42));
  // The drag of 400 to the left moved the grid by four cells of 100.
  EXPECT_EQ(field->grid->head()->text->GetText(), "4");

  // Index 40 is the start of row 2, so 41 lies one cell to its right.
  field->UpdateGrid({-200, 200}, 40, 100, 100);
  EXPECT_EQ(field->grid->head()->text->GetText(), "40");
  EXPECT_THAT(field->GetPosByDataIndex(41), IsAt(-100, 200));
}

TEST_F(TouchGrid, PinchAndWheelGiveFactors) {
  std::vector<float> factors;
  field->onScaleGrid = field->onScroll = [&](float factor) { factors.push_back(factor); };
  Gestures::Press({0, 0});
  // The fingers start 50 apart and end at -50 and 150, which is 200 apart: a factor of 4.
  Input::PressPointer(MainView::WorldToScreen({50, 0}), 1);
  StepFrames(3);
  Input::ReleasePointer(MainView::WorldToScreen({150, 0}), 1);
  Gestures::MoveTo({-50, 0});
  Gestures::Release({-50, 0});
  for (const float notches : {5, -4}) {
    Input::TurnWheel({0, notches});
    StepFrames();
  }
  // The wheel reports its factors, 2 and 0.5, without counting as a gesture.
  EXPECT_THAT(gestures, ElementsAre(Scale));
  EXPECT_THAT(factors, testing::Pointwise(testing::FloatNear(0.001f), {4.f, 2.f, 0.5f}));
}

class LoopingList : public EffectsTest {
 protected:
  void Make(const std::string& components) {
    node = Build(R"(<node name="List" size="1000"><Canvas/>)" + components + "</node>");
    list = node->Get<LoopDynamicScrollRect>();
    // Names each item after its data index, which is how PlaceOf finds it. The name changes when
    // an item is reused for another index.
    const auto label = [](Handle<Node> item, int index) { item->SetName(std::to_string(index)); };
    list->Init(50, label, Build(R"(<node name="Item" size="300"/>)"));
    StepFrames();
  }
  Vec2 PlaceOf(int index) const { return node->Require(std::to_string(index))->LocalPosition(); }

  Handle<Node> node;
  Handle<LoopDynamicScrollRect> list;
};

TEST_F(LoopingList, JumpsLandTheIndexFirstEitherWayOnEitherAxis) {
  // An item of 300 lying flush with the edge of a list of 1000 has its centre at 500 - 150 = 350.
  for (const auto& [direction, first] : {std::pair{"Hori", Vec2(-350, 0)}, {"Vert", Vec2(0, 350)}}) {
    Make(std::string("<LoopDynamicScrollRect direction=\"") + direction + "\"/>");
    // Three items cover only 900, so a fourth is needed to fill the list.
    EXPECT_EQ(node->ChildCount(), 4);
    // Goes forwards, backwards, below zero and, with no duration, at once.
    for (const auto& [index, seconds] : {std::pair{10, 0.5f}, {8, 0.5f}, {-7, 0.3f}, {20, 0.f}}) {
      list->JumpToDataIndex(index, seconds);
      // Longer than the slowest of the jumps.
      StepSeconds(0.7f);
      EXPECT_THAT(PlaceOf(index), IsAt(first.x, first.y)) << direction << index;
      // The fourth item follows three places of 300 further on, so the order holds across the
      // whole list.
      EXPECT_NEAR(glm::distance(PlaceOf(index + 3), first), 900, 0.1) << direction << index;
    }
  }
}

TEST_F(LoopingList, AFlingCoastsAndSnapsOnce) {
  Make(R"(<LoopDynamicScrollRect/><FixPosScrollRectCtrl scrollRect="."/>)");
  const auto snap = node->Get<FixPosScrollRectCtrl>();
  // The items exist only once Make has initialised the list.
  snap->scrollItems = node->Children();
  std::vector<Handle<Node>> chosen;
  snap->OnFixFinish.Add([&](Handle<Node> item) { chosen.push_back(item); });
  Gestures::Drag({300, 0}, {0, 0}, 5);
  StepSeconds(4);
  ASSERT_EQ(chosen.size(), 1u);
  // The drag alone covers one item, so an index this high shows that the list coasted on.
  EXPECT_GE(std::stoi(chosen[0]->Name()), 4);
  EXPECT_THAT(chosen[0]->LocalPosition(), IsAt(0, 0));

  snap->JumpToItem(node->Child(0), 1);
  list->JumpToDataIndex(30, 1);
  StepFrames(3);
  // Destroyed while both jumps are running: they must end quietly, without reporting another item.
  node->Destroy();
  StepSeconds(2);
  EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
