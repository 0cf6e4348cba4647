/*
 * Drives a scroll view and a pager with simulated drags, presses and wheel turns, then checks
 * where their content comes to rest and what their listeners hear. Each fixture builds a small
 * scene from markup, whose sizes give the distances that the tests expect. The list is measured by
 * its content's offset, the pager by whether a page's world rectangle equals the window's.
 */
#include "platform/ui/controls/pager.h"
#include "platform/ui/input/input.h"
#include "support/gestures.h"
#include "support/scene_test.h"

namespace {
using namespace Gestures;
constexpr float kClose = 0.01f;

class ScrollViewTest : public SceneTest {
 protected:
  float Scrolled() const { return view_->Content()->AnchoredPosition().y; }

  // Twenty rows of 100 make the content 2000 high in a view of 400, which leaves 1600 to scroll.
  Handle<ScrollView> view_ = Build(R"(
    <node name="List" size="300 400">
      <ScrollView/>
      <node name="Content" anchor="top" pivot="top" fill="x">
        <ColumnLayout fit="height"/>
        <repeat count="20"><node name="Row" size="300 100"><Button/></node></repeat>
      </node>
    </node>)")
                                 ->Require<ScrollView>();
};

TEST_F(ScrollViewTest, CodeMovesItBeforeTheFirstLayoutAndListenersHearOnce) {
  std::vector<float> heard;
  view_->onValueChanged.Add([&](Vec2 position) { heard.push_back(position.y); });
  view_->SetNormalizedY(0.25f);
  // Normalized 1 is the top and 0 the end, so 0.25 lies at (1 - 0.25) * 1600 = 1200, before any
  // frame has run.
  EXPECT_EQ(Scrolled(), 1200);
  StepFrames(5);
  EXPECT_EQ(heard, std::vector{0.25f});
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaught) {
  StepFrames();
  Drag({0, -100}, {0, 100}, 5);
  StepFrames(5);
  // The drag itself covers 200, so passing 300 takes coasting after the release.
  EXPECT_GT(Scrolled(), 300);
  Press({0, 0});
  const float caughtAt = Scrolled();
  StepFrames(5);
  EXPECT_EQ(Scrolled(), caughtAt);
}

TEST_F(ScrollViewTest, APullPastTheEndGivesLessAndSpringsBack) {
  StepFrames();
  Press({0, 100});
  MoveTo({0, -100});
  // The pull is 200 long and starts at the top, so the content follows it, but by less than 120.
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -120);
  Release({0, -100});
  StepSeconds(1);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEnds) {
  MoveTo({0, 0});
  Input::TurnWheel({0, -100});
  StepSeconds(1);
  EXPECT_NEAR(view_->NormalizedPosition().y, 0, kClose);
  EXPECT_EQ(view_->Content()->LocalPosition().x, 0);
}

class PagerTest : public SceneTest {
 protected:
  PagerTest() {
    for (int i = 0; i < 3; ++i) pager_->AddPage(Build(R"(<node name="Page" fill="true" active="false"/>)"));
    pager_->onPageChanged.Add([this](int page) { heard_.push_back(page); });
  }
  Rect PageRect(int page) const { return pager_->Content()->Child(page)->WorldRect(); }

  Handle<Node> window_ = Build(R"(<node name="Pages" size="800 400"><Pager/><node name="Content"/></node>)");
  // Initialized from window_, so it must stay declared after it.
  Handle<Pager> pager_ = window_->Require<Pager>();
  std::vector<int> heard_;
};

TEST_F(PagerTest, SnapsToTheNextPageOrBackAndStopsAtTheEnds) {
  // Each swipe starts on the page where the last one ended. With pages 800 wide, a slow -60 falls
  // back, a quick -70 turns, and -200 turns though it is slow.
  const struct {
    float distance;
    int frames;
    int page;
  } swipes[] = {{200, 9, 0}, {-60, 30, 0}, {-70, 2, 1}, {-200, 30, 2}, {-300, 3, 2}, {500, 3, 1}};
  for (const auto& swipe : swipes) {
    Drag({0, 0}, {swipe.distance, 0}, swipe.frames);
    StepSeconds(1);
    EXPECT_EQ(PageRect(swipe.page), window_->WorldRect()) << swipe.distance;
  }
  EXPECT_EQ(heard_, (std::vector{1, 2, 1}));
}

TEST_F(PagerTest, StaysOnItsPageThroughAResizeAndTurnsOncePerFlickOfTheWheel) {
  // With three pages, 99 ends on the last one, index 2.
  pager_->JumpToPage(99);
  window_->SetSize({1000, 500});
  MoveTo({0, 0});
  EXPECT_EQ(PageRect(2), window_->WorldRect());

  // Five turns of the wheel with no frame between them count as one flick, from page 2 to page 1.
  for (int i = 0; i < 5; ++i) Input::TurnWheel({0, 1});
  StepSeconds(1);
  EXPECT_EQ(heard_, (std::vector{2, 1}));
}

TEST_F(PagerTest, FallsBackWhenItsPageIsTakenAway) {
  pager_->JumpToPage(2);
  pager_->Content()->Child(2)->Destroy();
  StepFrames();
  EXPECT_EQ(pager_->CurrentPage(), 1);
  EXPECT_EQ(PageRect(1), window_->WorldRect());
}
}  // namespace
