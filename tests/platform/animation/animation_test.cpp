/*
 * Plays clips written in layout text on a small tree and checks the poses, events and finish
 * notices that result. The fixture's two listeners append event names and a dot per finished clip
 * to one string, so a single comparison covers which notices came and in what order. The clips
 * differ in how they end: Open finishes, Bob starts over and Sway swings back and forth.
 */
#include "platform/animation/animation.h"

#include "platform/layout/layout_element.h"
#include "platform/ui/graphics/canvas.h"
#include "support/scene_test.h"

namespace {
constexpr float kClose = 0.01f;

class AnimationTest : public SceneTest {
 protected:
  AnimationTest() {
    animation_->onEvent.Add([this](const std::string& name) { notes_ += name; });
    animation_->onFinished.Add([this](const std::string&) { notes_ += "."; });
  }

  Handle<Node> root_ = Build(R"(
    <node name="Root">
      <Animation>
        <clip name="Open">
          <track path="Icon" property="scale" keys="0: 0; 1: 2 4 InQuad"/>
          <track property="alpha" keys="0: 0; 0.5: 1"/>
          <track path="Icon" property="active" keys="0: false; 0.2: true"/>
          <event at="0" name="a"/> <event at="0.5" name="b"/> <event at="1" name="c"/>
        </clip>
        <clip name="Bob" loop="true">
          <track path="Icon" property="offset" keys="0: 0 0; 1: 0 30"/>
          <event at="0" name="x"/>
        </clip>
        <clip name="Sway" loop="yoyo">
          <track property="rotation" keys="0: 0; 1: 10"/>
          <event at="0.9" name="y"/>
        </clip>
      </Animation>
      <node name="Icon" at="0 100"/>
    </node>)");
  Handle<Node> icon_ = root_->Require("Icon");
  Handle<Animation> animation_ = root_->Require<Animation>();
  std::string notes_;
};

TEST_F(AnimationTest, PlaysTheDefaultClipForwardAndBackward) {
  animation_->Play();
  // The first pose is applied by Play itself, before a frame passes. The alpha track also provides
  // the CanvasGroup, which the layout does not list.
  EXPECT_FALSE(icon_->IsActive());
  EXPECT_EQ(root_->Require<CanvasGroup>()->Alpha(), 0);
  StepSeconds(0.5f);
  // InQuad at half time gives 0.25, and a quarter of 4 is 1.
  EXPECT_NEAR(icon_->Scale().y, 1, kClose);
  EXPECT_EQ(notes_, "ab");
  StepSeconds(0.5f);
  EXPECT_EQ(icon_->Scale(), Vec2(2, 4));
  EXPECT_FALSE(animation_->IsPlaying());

  // A negative speed starts at the end and raises the events in reverse. At -2 the one-second clip
  // takes half a second.
  animation_->Play("Open", -2);
  StepSeconds(0.5f);
  EXPECT_EQ(notes_, "abc.cba.");
  EXPECT_EQ(icon_->Scale(), Vec2(0, 0));
}

TEST_F(AnimationTest, StopsInPlaceOrOnTheFirstPose) {
  animation_->Play();
  StepSeconds(0.5f);
  // Neither a clip that is not playing nor an unknown name disturbs the one that is.
  animation_->Stop("Bob");
  animation_->Play("Missing");
  EXPECT_TRUE(animation_->IsPlaying("Open"));
  animation_->Stop();
  StepSeconds(1);
  EXPECT_NEAR(icon_->Scale().y, 1, kClose);
  animation_->Reset();
  EXPECT_EQ(icon_->Scale().y, 0);
}

TEST_F(AnimationTest, LoopsRaiseTheirEventsOnEveryPass) {
  animation_->Play("Bob");
  StepSeconds(2.5f);
  animation_->Play("Sway");
  StepSeconds(1.3f);
  // Bob passes 0 at 0, 1 and 2 seconds. Sway passes 0.9 on the way up and again at 1.1 on the way
  // back, and has turned from 10 back to 7 by 1.3.
  EXPECT_EQ(notes_, "xxxyy");
  EXPECT_NEAR(root_->Rotation(), 7, kClose);
}

TEST_F(AnimationTest, AnOffsetFollowsTheCodeAndDoesNotDriftInAClone) {
  animation_->Play("Bob");
  StepSeconds(1.5f);
  EXPECT_NEAR(icon_->LocalPosition().y, 115, kClose);

  // Cloned in mid-swing at 115, yet its offset still counts from 100.
  const Handle<Node> clone = root_->Clone();
  clone->Require<Animation>()->Reset("Bob");
  EXPECT_NEAR(clone->Require("Icon")->LocalPosition().y, 100, kClose);

  icon_->SetLocalPosition({0, -50});
  StepSeconds(0.2f);
  // The position set by code becomes the new base: 0.7 of the way through the loop the offset is
  // 21, and -50 + 21 = -29.
  EXPECT_NEAR(icon_->LocalPosition().y, -29, kClose);
}

TEST_F(AnimationTest, AutoPlayBeginsAnewWhenSwitchedOnAndAnEventMayDestroyTheNode) {
  animation_->SetAutoPlay(true);
  root_->SetActive(false);
  root_->SetActive(true);
  animation_->onEvent.Add([this](const std::string&) { root_->Destroy(); });
  // Makes the whole clip fit into one frame, so b, c and the finish are due together with a.
  // Destroying the node on a must hold them back.
  animation_->SetSpeed(100);
  StepFrames(2);
  EXPECT_EQ(notes_, "a");
}

TEST_F(AnimationTest, RefusesATrackThatCouldNotBePlayed) {
  // In turn: times out of order, an unknown ease, no keys, no colon, a property this bare node
  // cannot take, and a path that leads nowhere. Building the layout already throws, before
  // anything plays.
  for (const std::string track :
       {R"(property="x" keys="1: 0; 0: 1")", R"(property="x" keys="0: 1 OutBak")", R"(property="x" keys="")",
        R"(property="x" keys="0 1")", R"(property="fill" keys="0: 1")", R"(path="None" property="x" keys="0: 1")"}) {
    EXPECT_THROW(Build("<node name='A'><Animation><clip><track " + track + "/></clip></Animation></node>"), LayoutError)
        << track;
  }
}
}  // namespace
