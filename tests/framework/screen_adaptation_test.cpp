/*
 * Checks how the canvas, the camera and scaled backgrounds adapt to screens of other proportions
 * than the reference size of 1334 by 750. Each test sets the screen, steps frames so that the
 * adapters can react, and compares the result within a small tolerance.
 */
#include "framework/screens/screen_adaptation.h"

#include "framework/screens/ui_manager.h"
#include "platform/ui/graphics/camera.h"
#include "support/framework_test.h"

namespace {

using ScreenAdaptationTest = FrameworkTest;

TEST_F(ScreenAdaptationTest, CanvasCameraAndScalersFollowTheScreen) {
  struct Case {
    PixelSize screen;
    Vec2 rate;
    float zoom;
  };
  const Handle<Node> background = Build(R"(<node name="Background" scale="2"><UIViewScaler/></node>)");
  // For 2000 by 1000 the aspect ratio is 2, and 2 / (1334 / 750) gives the width rate 1.1244. For
  // 1024 by 768 the inverse, 1.7787 / 1.3333, gives the zoom 1.334.
  for (const Case& expected : {Case{{2000, 1000}, {1.1244, 1}, 1}, Case{{2340, 1080}, {1.1687, 1}, 1},
                               Case{{1024, 768}, {1, 1.2029}, 1.334}, Case{{1334, 750}, {1, 1}, 1}}) {
    SCOPED_TRACE(expected.screen.width);
    Screen::SetSize(expected.screen);
    StepFrames(2);
    EXPECT_LT(glm::distance(UIManager::RootSize(), Vec2(1334, 750) * expected.rate), 0.1f);
    // One node goes through all the cases, so the rate must multiply the authored scale of 2 each
    // time and not pile up on the previous result.
    EXPECT_LT(glm::distance(background->Scale(), expected.rate * 2.f), 0.001f);
    EXPECT_NEAR(UIManager::UICamera()->OrthographicSize(), 375 * expected.zoom, 0.1f);
  }
  // Relies on the last case having left the screen at the reference size: its corner lies half of
  // 1334 and half of 750 from the centre.
  EXPECT_LT(glm::distance(UIManager::ScreenPointToUIRootPos({0, 0}), Vec2(-667, -375)), 0.1f);
}

TEST_F(ScreenAdaptationTest, APerspectiveCameraGetsBars) {
  UIManager::UICamera()->SetOrthographic(false);
  Screen::SetSize({2340, 1080});
  StepFrames();
  EXPECT_LT(glm::distance(UIManager::UICamera()->Viewport().min, Vec2(0.0203, 0)), 0.0001f);
}

TEST_F(ScreenAdaptationTest, AScalerWithoutAnAdapterKeepsItsScale) {
  CameraViewAdjust::I()->Remove();
  const Handle<Node> background = Build(R"(<node name="Background" scale="2"><UIViewScaler/></node>)");
  StepFrames();
  EXPECT_EQ(background->Scale(), Vec2(2));
}

}  // namespace
