/*
 * Each test builds a small node tree, usually from inline markup, starts an effect through an
 * attribute, a component or a static call, and then steps simulated time. What is checked is the
 * state left on the nodes: position, scale, colour, text, or whether the effect's component is
 * still there. Step lengths are chosen to fall between the moments at which something changes, so
 * altering a duration in the markup means working out the steps again. The last test has few
 * expectations of its own and mainly destroys a tree while its effects are running.
 */
#include "platform/animation/animation.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/particle_graphic.h"
#include "platform/ui/graphics/text.h"
#include "ui/effects/color_animation.h"
#include "ui/effects/effects_test.h"
#include "ui/effects/graphic_group.h"
#include "ui/effects/skeleton_functions.h"
#include "ui/effects/sprite_explode.h"
#include "ui/motion/patrol.h"
#include "ui/motion/transform_animation.h"
#include "ui/motion/wave_animation.h"
#include "ui/text/text_print.h"

namespace {

using Motion = EffectsTest;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST_F(Motion, ColourBlendsToAndFroOrOnce) {
  const auto node = Build(R"(<node name="A"><Image color="gray"/>
                               <ColorAnimation startColor="#f00" endColor="#00f"/></node>)");
  const auto image = node->Get<Image>();
  const Color before = image->GetColor();
  StepSeconds(1.1f);
  EXPECT_GT(image->GetColor().b, 0.85f);
  StepSeconds(1);
  EXPECT_GT(image->GetColor().r, 0.85f);
  // The exact colour read before the first step has to come back, so the effect must hold on to it
  // for as long as it runs.
  ColorAnimation::Destroy(node, /*isCover=*/true);
  EXPECT_EQ(image->GetColor(), before);

  // A duration of zero must not leave a component behind. The timed call below removes its
  // component by itself, and the exact comparison means its last step lands on the target instead
  // of stopping just short.
  ColorAnimation::ColorTo(node, kBlue, 0);
  EXPECT_FALSE(node->Get<ColorAnimation>());
  ColorAnimation::ColorTo(node, kBlue, 0.5f);
  StepSeconds(0.7f);
  EXPECT_EQ(image->GetColor(), kBlue);
  EXPECT_FALSE(node->Get<ColorAnimation>());
}

TEST_F(Motion, TypingCutsBetweenCharactersAndCanBeChained) {
  const auto node = Build(R"(<node name="A"><Text/></node>)");
  // Ten characters over 2 s give 5.5 at 1.1 s, so five whole ones show. Each é takes two bytes in
  // UTF-8, so counting bytes would give 11 of 20 and split the sixth. The callback starts a second
  // text on the same node, which the end of the first must not remove.
  TextPrint::TextLerp(node, "éééééééééé", 2, [node] { TextPrint::TextLerp(node, "Next", 0.2f); });
  StepSeconds(1.1f);
  EXPECT_EQ(node->Get<Text>()->GetText(), "ééééé");
  StepSeconds(1.5f);
  EXPECT_EQ(node->Get<Text>()->GetText(), "Next");
  EXPECT_FALSE(node->Get<TextPrint>());
}

TEST_F(Motion, MarqueeLeavesOneSideAndComesBackAtTheOther) {
  const auto text = Build(R"(<node name="A" size="200 40"><TextMoveAniCtr text="Text" active="." moveSpeed="100"/>
                               <node name="Text" size="300 40"/></node>)")
                        ->Find("Text");
  // Positions are those of centres. At -50 the 300 wide text ends flush with the right edge of the
  // 200 wide strip, at 100. Moving right at 100 a second it is out of sight at 250 after 3 s, and
  // comes in again from -250.
  StepFrames(2);
  EXPECT_NEAR(text->LocalPosition().x, -50, 4);
  StepSeconds(3.1f);
  EXPECT_NEAR(text->LocalPosition().x, -243, 7);
}

TEST_F(Motion, BurstGivesEachSpriteItsShareOfTheAnglesAndReusesImages) {
  const auto node = Build(R"(<node name="A">
    <SpriteExplode SpritePrefab="Bit" Sprites="CommonAssets/Sprite/Kit/sparkle" CountRange="4" DistanceRange="100"
                   LiftEndSize="3" LiftSizeCurve="0 0, 1 0.5" LiftEndColor="#00f"/>
    <node name="Bit" active="false"><Image/></node></node>)");
  // Four sprites get 90 degrees each, clockwise from the upper right, so the signs of x and y tell
  // which share a sprite was given.
  const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  node->Get<SpriteExplode>()->Play();
  StepSeconds(1.1f);
  for (int i = 0; i < 4; ++i) {
    // Child 0 is the inactive prefab, so the sprites start at 1.
    const auto bit = node->Child(i + 1);
    EXPECT_EQ(glm::sign(bit->LocalPosition()), quadrants[i]);
    EXPECT_NEAR(glm::length(bit->LocalPosition()), 100, 0.1);
    // The curve ends at 0.5, halfway from scale 1 to the end size of 3, which is 2.
    EXPECT_THAT(bit->Scale(), IsAt(2, 2));
    EXPECT_EQ(bit->Get<Image>()->GetColor(), kBlue);
    EXPECT_FALSE(bit->IsActive());
  }
  // A second burst must take up the four hidden sprites again, which keeps the count at the prefab
  // plus four.
  node->Get<SpriteExplode>()->Play();
  EXPECT_EQ(node->ChildCount(), 5);
}

TEST_F(Motion, ParticlesBurstEachTimeTheyAreShownAndThenRest) {
  const auto node =
      Build(R"(<node name="A"><ParticleGraphic burst="5" rate="10" duration="0.5" gravity="100"/></node>)");
  const auto particles = node->Get<ParticleGraphic>();
  StepSeconds(0.7f);
  // The burst of 5 and half a second at 10 a second make 10.
  EXPECT_EQ(particles->ParticleCount(), 10);
  EXPECT_LT(particles->GetMesh().vertices.front().position.y, -25);
  StepSeconds(1);
  // An effect that has run out must stop marking the scene as changed. An unchanged revision over
  // a whole second shows that.
  const auto revision = Scene::Revision();
  StepSeconds(1);
  EXPECT_EQ(Scene::Revision(), revision);

  node->SetActive(false);
  node->SetActive(true);
  StepFrames();
  // Showing the node again starts a new burst. The next particle from the rate is due only after
  // 0.1 s, so the count is still 5.
  EXPECT_EQ(particles->ParticleCount(), 5);
}

TEST_F(Motion, GroupTintsFromItsCacheAndSparesExceptions) {
  const auto node = Build(R"(<node name="A" active="false"><GraphicGroup Excepts="Spared"/>
    <node name="Tinted"><Image color="#f00"/></node> <node name="Spared"><Image/></node></node>)");
  // Tinting twice must equal tinting once, because the group multiplies the remembered colour and
  // not the current one. The node is inactive, so this has to work without the group having been
  // shown.
  for (int i = 0; i < 2; ++i) {
    GraphicGroupExtention::GraphicGroupDo(node, [](GraphicGroup& group) { group.MultipColor(kGray); });
  }
  EXPECT_EQ(node->Require<Image>("Tinted")->GetColor(), kRed * kGray);
  EXPECT_EQ(node->Require<Image>("Spared")->GetColor(), kWhite);
  node->Get<GraphicGroup>()->RestColor();
  EXPECT_EQ(node->Require<Image>("Tinted")->GetColor(), kRed);
}

TEST_F(Motion, WaveHopsInTurnAndStaysStopped) {
  const auto node = Build(R"(<node name="A"><WaveAnimation waveSpeed="0.5" playDelay="0.1"/>
                               <node name="First" at="0 2"/><node name="Second"/></node>)");
  const auto wave = node->Get<WaveAnimation>();
  wave->Play();
  StepSeconds(0.95f);
  EXPECT_NEAR(node->Child(0)->LocalPosition().y, 10, 2.5);
  EXPECT_EQ(node->Child(1)->LocalPosition().y, 0);
  wave->Stop();
  // This Play is stopped at once, so nothing of it may come through later. The first node must be
  // found at its own resting height of 2, not at 0.
  wave->Play();
  wave->Stop();
  StepSeconds(0.95f);
  EXPECT_THAT(node->Child(0)->LocalPosition(), IsAt(0, 2));
}

// Writes down the name of each waypoint reached, so that a whole route can be compared as one
// string.
struct Walker : Component, IPatrolAniPlayer {
  void OnArrive(Handle<PatrolAniItem>, Handle<PatrolAniItem> reached) override { visits += reached->Owner()->Name(); }
  void OnLeave(Handle<PatrolAniItem>, Handle<PatrolAniItem>) override {}
  std::string visits;
};

TEST_F(Motion, PatrolVisitsItsWaypointsByPlayType) {
  // The waypoints form a triangle with sides of about 100, so a leg takes 1 s. B is reached at 1 s
  // and C at 2 s, the stop there lasts until 4 s, and the next arrival comes at 5 s. Checking at
  // 5.6 s leaves room before the one at 6 s. With no speed, only the starting point counts as
  // visited.
  const struct {
    std::string settings, visits;
    bool ends;
  } cases[] = {{R"(Speed="100" PlayType="Loop")", "ABCA", false},
               {R"(Speed="100" PlayType="Yoyo")", "ABCB", false},
               {R"(Speed="100" PlayType="Onece")", "ABC", true},
               {R"(Speed="0")", "A", false}};
  for (const auto& [settings, visits, ends] : cases) {
    const auto node = Build(R"(<node name="Route"><PatrolAniCtrl Player="Bee" )" + settings + R"(/><node name="Bee"/>
      <node name="A"><PatrolAniItem/></node> <node name="B" at="100 0"><PatrolAniItem/></node>
      <node name="C" at="50 87"><PatrolAniItem Type="NeedStop" StopTime="2"/></node></node>)");
    const auto walker = node->Find("Bee")->Add<Walker>();
    StepSeconds(5.6f);
    EXPECT_EQ(walker->visits, visits) << settings;
    EXPECT_EQ(node->Get<PatrolAniCtrl>()->State() == AnimationBaseCtrl::PlayState::PlayEnd, ends) << settings;
  }
}

TEST_F(Motion, ScreensSlideInAndNodesFollowCurves) {
  const auto node = Node::Create("A");
  bool arrived = false;
  TransformAnimation::UIHoriAniInto(node, 0.2f, /*isLeft=*/true, [&] { arrived = true; });
  // The node stands at its starting place as soon as the call returns, before any step.
  EXPECT_THAT(node->LocalPosition(), IsAt(-1334, 0));
  StepSeconds(0.3f);
  EXPECT_TRUE(arrived);
  TransformAnimation::DoLocalBezierMove(node, {100, 0}, {50, 100}, 1).Ease(Ease::Linear);
  StepFrames(15);
  // Halfway along the curve, the weights 0.25, 0.5 and 0.25 on (0, 0), (50, 100) and (100, 0) give
  // (50, 50).
  EXPECT_THAT(node->LocalPosition(), IsAt(50, 50));
}

TEST_F(Motion, DelayedPlayRepeatsAfterTheClipAndAPause) {
  const auto node = Build(R"(<node name="A"><AnimationDealyPlay Animation="." DealyRange="1"/>
                               <Animation><clip length="0.5"/></Animation></node>)");
  // The clip plays from 1 to 1.5 s and, after another full pause, from 2.5 to 3 s. The looks fall
  // at 0.58, 1.16, 1.74, 2.32 and 2.9 s. The one at 2.32 s would find it playing if the pause were
  // counted from the clip's start.
  for (const bool playing : {false, true, false, false, true}) {
    StepSeconds(0.58f);
    EXPECT_EQ(node->Get<Animation>()->IsPlaying(), playing);
  }
}

TEST_F(Motion, SkeletonPlaysTracksTogetherAndRepeatsFromAPoint) {
  using namespace SkeletonAnimPCF;
  const auto figure = Build(R"(<node name="Figure"><node name="Body"><SkeletonGraphic/><Animation>
      <clip name="animation"><track property="x" keys="0: 0; 1: 100"/></clip>
      <clip name="rise"><track property="y" keys="0: 0; 1: 100"/></clip></Animation></node></node>)");
  const auto body = figure->Child(0);
  PlaySkeletonAni(figure);
  int runs = 0;
  const auto countRun = [&](TrackEntry&) { ++runs; };
  LoopPlaySkeletonAni(figure, "rise", 0.6f, countRun, 1);
  StepSeconds(1);
  EXPECT_THAT(body->LocalPosition(), IsAt(0, 0)) << "frozen until the time scale is set";

  body->Get<SkeletonGraphic>()->timeScale = 1;
  // The x track wraps at 1 s and stands at 0.2, hence 20. The y track goes back to 0.6 instead of
  // 0 and stands at 0.8, hence 80. Its second run has begun by then, hence two calls.
  StepSeconds(1.2f);
  EXPECT_EQ(runs, 2);
  EXPECT_NEAR(body->LocalPosition().x, 20, 4);
  EXPECT_NEAR(body->LocalPosition().y, 80, 4);
  StopSkeletonAni(figure, /*isReset=*/true);
  StepSeconds(0.5f);
  EXPECT_EQ(body->LocalPosition().x, 0);
  // A node without a skeleton must be accepted quietly.
  PlaySkeletonAni(Node::Create("Boneless"), "rise");
}

TEST_F(Motion, AScreenCanGoUnderAnyRunningEffect) {
  // The screen is destroyed before its first frame, just after it, and at two points further into
  // the effects.
  for (const int frames : {0, 1, 8, 20}) {
    const auto screen = Build(R"(<node name="Screen" size="50"><Image/><ColorAnimation endColor="#f00"/><RotationBack/>
      <AnimationDealyPlay Animation="." DealyRange="0.2"/><Animation><clip length="0.2"/></Animation>
      <SpriteExplode SpritePrefab="Bit" Sprites="CommonAssets/Sprite/Kit/sparkle" AutoPlay="true" LoopInterval="0.1"/>
      <TextMoveAniCtr text="Text" active="."/>
      <node name="Bit" active="false"><Image/></node>
      <node name="Text"><Text text="Hello"/><TextPrint/><ParticleGraphic burst="3"/></node>
      <node name="Row"><WaveAnimation/><node name="Hopper"/></node>
      <node name="Route"><PatrolAniCtrl Player="../Bit" Speed="10"/><node name="Only"><PatrolAniItem/></node></node>
    </node>)");
    // The slide lasts longer than the longest wait, so its callback must never come: the node is
    // gone before the end.
    TransformAnimation::UIVertAniOut(screen, 1, true, [] { ADD_FAILURE(); });
    StepFrames(frames);
    screen->Destroy();
    // Gives timers that outlived the screen time to fire on nodes that no longer exist.
    StepSeconds(2);
  }
}

}  // namespace
