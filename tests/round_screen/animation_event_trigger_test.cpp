/*
 * Plays a clip whose named events start and stop a sprite burst, a wave and a video through one
 * trigger component. The trigger's attributes name its targets by node path. All the start events
 * fire at 0.1 seconds and the stop events at 0.6, so the checks at 0.5 and 0.7 fall on either side
 * of the stop.
 */
#include "round_screen/cards/animation_event_trigger.h"

#include "platform/animation/video_player.h"
#include "platform/layout/component_table.h"
#include "support/framework_test.h"
#include "ui/components.h"

namespace {

using ClipEvents = FrameworkTest;

TEST_F(ClipEvents, StartAndStopTheirTargetsAndSkipThoseNotSet) {
  AddUiComponents(ComponentTable::Current());
  // The trigger is registered by hand, before Build, because the layout looks components up by
  // name.
  ComponentTable::Current().Add<AnimationEventTriger>("AnimationEventTriger");
  // No attribute names a target for PlaySpriteAnimation, so that event must pass without effect
  // and without stopping the others.
  const Handle<Node> node = Build(R"(<node name="Show">
    <AnimationEventTriger SpriteExlode="Burst" WaveAnimation="Row" VideoImage="."/>
    <VideoPlayer frames="CommonAssets/Sprite/Kit/disc" loop="true"/> <VideoImageCtrl Video="."/>
    <Animation autoPlay="true"><clip>
      <repeat values="PlaySpriteExlode, PlayWaveAnimation, PlayVideoImage, PlaySpriteAnimation">
        <event at="0.1" name="$value"/>
      </repeat>
      <event at="0.6" name="StopWaveAnimation"/> <event at="0.6" name="PauseVideoImage"/>
    </clip></Animation>
    <node name="Burst"><SpriteExplode SpritePrefab="../Bit" Sprites="CommonAssets/Sprite/Kit/disc" CountRange="3"/></node>
    <node name="Bit" active="false"><Image/></node>
    <node name="Row"><WaveAnimation isAutoPlay="false"/><node name="Hopper"/></node>
  </node>)");
  StepSeconds(0.5f);
  EXPECT_EQ(node->Find("Burst")->ChildCount(), 3);
  EXPECT_GT(node->Find("Row/Hopper")->LocalPosition().y, 0);
  EXPECT_TRUE(node->Get<VideoPlayer>()->IsPlaying());
  StepSeconds(0.2f);
  // Stopping the wave has to put the hopper back at rest, not leave it at the height it had
  // reached.
  EXPECT_EQ(node->Find("Row/Hopper")->LocalPosition().y, 0);
  EXPECT_FALSE(node->Get<VideoPlayer>()->IsPlaying());
}

}  // namespace
