/*
 * Checks the geometry helpers with figures that can be worked out by hand: cutting rectangles,
 * overlap of turned nodes, planes, conversions between spaces, angle damping, casts from the
 * camera and areas. The pure functions are called directly. Those that need a camera, a node or a
 * frame use the scene that the fixture provides.
 */
#include <gmock/gmock.h>

#include "core/helpers/random_helper.h"
#include "framework/geometry/camera_casts.h"
#include "framework/geometry/curves.h"
#include "framework/geometry/rects.h"
#include "framework/geometry/space_area.h"
#include "framework/geometry/vectors.h"
#include "platform/ui/graphics/polyline.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using Geometry = SceneTest;

// Compares both corners with one tolerance of 0.00001 for their summed distances, small enough to
// notice the gap of 0.001 that SplitByRect leaves.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 1e-5f;
}

TEST_F(Geometry, CutsAHoleOutOfARectangle) {
  using namespace RectExtensions;
  const Rect whole{{0, 0}, {10, 10}};
  const Rect hole{{4, 4}, {6, 6}};
  // The pieces do not overlap: the left and right ones take the full height and the other two only
  // the width of the hole. Each stops 0.001 short of the hole.
  EXPECT_THAT(SplitByRect(whole, hole), ElementsAre(Spans(0, 0, 3.999, 10), Spans(4, 6.001, 6, 10),
                                                    Spans(6.001, 0, 10, 10), Spans(4, 0, 6, 3.999)));
  // Here each piece is as large as it can be, so they share corners: the left and the upper one
  // both cover x 0 to 4, y 6 to 10.
  EXPECT_THAT(MaxSplitByRect(whole, hole),
              ElementsAre(Spans(0, 0, 4, 10), Spans(0, 6, 10, 10), Spans(6, 0, 10, 10), Spans(0, 0, 10, 4)));
  // A hole that only touches the edge gives no pieces, just like one that covers everything, so an
  // empty result does not mean that nothing is left.
  EXPECT_THAT(SplitByRect(whole, {{10, 0}, {12, 2}}), ElementsAre());
  EXPECT_THAT(SplitByRect(hole, whole), ElementsAre());
}

TEST_F(Geometry, TurnedNodesOverlapOnlyWhereTheyReallyDo) {
  const auto square = Node::Create("Square");
  const auto diamond = Node::Create("Diamond");
  square->SetSize({10, 10});
  diamond->SetSize({10, 10});
  diamond->SetRotation(45);
  diamond->SetLocalPosition({9, 9});
  // Upright boxes around the two would overlap, as the diamond reaches 7.07 from its centre. Along
  // the diagonal the centres are 12.73 apart, while the square's corner and the diamond's side
  // reach only 7.07 + 5 = 12.07.
  EXPECT_FALSE(RectTransformExtensions::IsIntersect(square, diamond));
  diamond->SetLocalPosition({11, 0});
  EXPECT_TRUE(RectTransformExtensions::IsIntersect(square, diamond));
}

TEST_F(Geometry, CrossesAndMirrorsInAPlane) {
  const Plane floor{{0, 1, 0}, 1};
  Vec3 cross{7, 7, 7};
  // The ray points away from the plane at height 1, so it misses and leaves the result alone. The
  // line below runs both ways and meets the plane behind its start.
  EXPECT_FALSE(UMath::RayPanelCross({{2, 3, 0}, {0, 1, 0}}, floor, cross));
  EXPECT_EQ(cross, Vec3(7, 7, 7));
  EXPECT_TRUE(UMath::LinePanelCross({2, 3, 0}, {0, 1, 0}, floor, cross));
  EXPECT_EQ(cross, Vec3(2, 1, 0));
  EXPECT_FALSE(UMath::RayPanelCross({{2, 3, 0}, {1, 0, 0}}, floor, cross));
  // A parallel ray also fails, but it clears the result to zero, unlike the miss above.
  EXPECT_EQ(cross, Vec3());
  EXPECT_EQ(VectorExtensions::MirrorPoint(Vec3(0, 3, 0), floor), Vec3(0, -1, 0));
}

TEST_F(Geometry, PointsPassBetweenTheScreenTheWorldAndANode) {
  const auto camera = Node::Create("Camera")->Add<Camera>();
  Vec3 onWall;
  ASSERT_TRUE(
      CameraExtensions::ScreenPointToWorlPanel(*camera, camera->WorldToScreen({10, 30}), {0, 0, 1}, {0, 0, 5}, onWall));

  const Handle<Node> turned = Build(R"(<node name="Turned" at="10 20" rotation="90" scale="2"/>)");
  turned->SetZ(1);
  const Vec3 local = VectorExtensions::ToLocalPos(onWall, turned);
  // The wall point is (10, 30, 5), which lies (0, 10, 4) from the node. Turning back by 90 degrees
  // gives (10, 0) and halving for the scale gives (5, 0); the depth of 4 is not scaled.
  EXPECT_LT(glm::distance(local, Vec3(5, 0, 4)), 0.001f);
  EXPECT_LT(glm::distance(VectorExtensions::ToWorldPos(local, turned), onWall), 0.001f);
  EXPECT_EQ(VectorExtensions::ToLocalPos(onWall, {}), onWall);
}

TEST_F(Geometry, AnAngleSettlesTheShortWayRound) {
  Vec2 angles{350, 0};
  Vec2 speed;
  for (int frame = 0; frame < 60; ++frame) {
    StepFrames();
    const Vec2 next = UMath::SmoothDampAngle(angles, Vec2(10, -90), speed, 0.2f);
    ASSERT_TRUE(next.x >= angles.x && next.y <= angles.y);
    angles = next;
  }
  // From 350 the short way to 10 is 20 degrees up, so the angle ends at 370 and is not wrapped.
  EXPECT_LT(glm::distance(angles, Vec2(370, -90)), 0.01f);
}

TEST_F(Geometry, ACastFindsTheOwnerOfTheNearestBox) {
  const auto camera = Node::Create("Camera")->Add<Camera>();
  const auto addTarget = [](float z, int layer) {
    const auto area = Node::Create("Target")->Add<SpaceArae>();
    area->Owner()->SetZ(z);
    // The collider sits on a child, so the cast has to climb from the box it hits to the component
    // on the parent.
    Node::Create("Box", area->Owner())->Add<BoxCollider>()->layer = layer;
    return area;
  };
  const auto far = addTarget(9, 1);
  const auto near = addTarget(5, 0);
  addTarget(2, 2);
  addTarget(-3, 0);

  using CameraExtensions::ScrrenPosCast;
  const Vec2 middle = camera->WorldToScreen({});
  // The box at depth 2 is closer, but its layer 2 is left out by default, and the one at -3 is
  // behind the camera.
  EXPECT_EQ(ScrrenPosCast<SpaceArae>(*camera, middle), near);
  EXPECT_EQ(ScrrenPosCast<SpaceArae>(*camera, middle, 1 << 1), far);
  // A float is a maximum distance and an int a layer mask, so writing 4 without the suffix would
  // ask a different question.
  EXPECT_FALSE(ScrrenPosCast<SpaceArae>(*camera, middle, 4.f));
  EXPECT_FALSE(ScrrenPosCast<SpaceArae>(*camera, middle + 50.f));
}

TEST_F(Geometry, AnAreaKeepsPointsInside) {
  const auto area = Node::Create("Area")->Add<SpaceArae>();
  area->Owner()->SetLocalPosition({10, 0});
  area->Size = {2, 2, 2};
  EXPECT_TRUE(area->PointInArea({11, 1, 1}));
  // Size is the full extent: 2 around x = 10 covers 9 to 11 with the edge included, and 11.01 is
  // outside.
  EXPECT_FALSE(area->PointInArea({11.01f, 0, 0}));

  area->AreaType = SpaceAraeType::Sphere;
  EXPECT_EQ(area->ClampPoint({14, 0, 0}), Vec3(11, 0, 0));
  // A fixed seed makes the hundred points the same in every run.
  RandomHelper::Seed(1);
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(area->PointInArea(area->RandomPoint()));

  area->IsDrawGizmos = true;
  StepFrames();
  EXPECT_FALSE(FrameLines::Current().vertices.empty());
}

}  // namespace
