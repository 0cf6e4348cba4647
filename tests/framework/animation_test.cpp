/*
 * Checks sprite flip books, delayed starts and clip playback by stepping game time and looking at
 * what the nodes show. FlipBook() builds a book of four sprites and Watch() turns its next frames
 * into a string, one character a step, so a whole playback is compared at once. The other tests
 * read a counter or the node's scale after a set time.
 */
#include <gmock/gmock.h>

#include "framework/animation/animation_base.h"
#include "framework/animation/clip_helpers.h"
#include "framework/animation/flip_book.h"
#include "framework/test_assets.h"
#include "platform/ui/graphics/image.h"
#include "support/framework_test.h"

namespace {

class AnimationHelpersTest : public FrameworkTest {
 protected:
  /// Four frames, changing once in each frame of the game.
  Handle<SpriteAnimaiton> FlipBook(const std::string& attributes) {
    UseTestAssets(/*bundleMode=*/false);
    // A speech of 0.01 is short enough for the sprite to change in every frame. Both frame events
    // sit on frame 2, which lets a test see what becomes of a duplicate.
    const Handle<Node> node = Build(R"(<node name="Book"> <Image/> <SpriteAnimtionEvents frames="2, 2"/>
                                       <SpriteAnimaiton speech="0.01" )" +
                                    attributes + "/> </node>");
    const auto book = node->Get<SpriteAnimaiton>();
    for (const char* frame : {"0", "1", "2", "3"}) {
      book->sprites.push_back(Assets::Load<Sprite>(std::string("Tests/Stack/Atlas/Frames/") + frame));
    }
    return book;
  }

  /// The frame shown after each step, or '-' while the image is hidden.
  static std::string Watch(const Handle<SpriteAnimaiton>& book, int steps) {
    const Handle<Image> image = book->Require<Image>();
    std::string shown;
    for (int i = 0; i < steps; ++i) {
      StepFrames();
      // The sprites are named "0" to "3", so the last character of the name is the index shown.
      shown += image->IsEnabled() ? image->GetSprite()->name.back() : '-';
    }
    return shown;
  }
};

TEST_F(AnimationHelpersTest, FlipBooksNeverShowTheFrameTheyStartOn) {
  // Playback starts on 0 but the first step already shows 1. Loop holds 3 for a second step and
  // wraps to 1, skipping 0, while LoopPingPong shows each end twice as it turns.
  EXPECT_EQ(Watch(FlipBook(R"(isAtuoPlay="true" playType="Loop")"), 9), "123312331");
  EXPECT_EQ(Watch(FlipBook(R"(isAtuoPlay="true" playType="LoopPingPong")"), 10), "1233210012");

  const auto book = FlipBook("");
  auto& events = book->Require<SpriteAnimtionEvents>()->frameEvents;
  std::string notes;
  events[0].frameEvent.Add([&] { notes += "event "; });
  events[1].frameEvent.Add([&] { notes += "duplicate "; });
  EXPECT_EQ(Watch(book, 1), "-");
  book->OlderPlay([&] { notes += "finished "; });
  EXPECT_EQ(Watch(book, 5), "123--");
  book->ReversePlay();
  EXPECT_EQ(Watch(book, 4), "210-");
  // Frame 2 is passed once forward and once in reverse, and each pass runs only the first of the
  // two events. The finish callback belongs to the forward play and is not called again by the
  // reverse one.
  EXPECT_EQ(notes, "event finished event ");
}

TEST_F(AnimationHelpersTest, ADelayedStartGoesWithItsComponent) {
  int plays = 0;
  std::vector<Handle<AnimationBaseCtrl>> animations;
  for (int i = 0; i < 2; ++i) {
    const auto& animation = animations.emplace_back(Node::Create("Patrol")->Add<AnimationBaseCtrl>());
    animation->AutoPlayDelay = 1;
    animation->OnStateChange = [&](AnimationBaseCtrl&) { ++plays; };
  }
  StepSeconds(0.9f);
  // Destroyed 0.1 seconds before its start is due. At 1.2 seconds only the other animation may
  // have started.
  animations[0]->Owner()->Destroy();
  EXPECT_EQ(plays, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(plays, 1);
}

TEST_F(AnimationHelpersTest, ClipsPlayBackwardAndComeToRest) {
  const Handle<Node> dialog = Build(R"(
    <node name="Dialog"> <Animation>
      <clip name="Open" length="1"> <track property="scale" keys="0: 0; 1: 1"/> </clip>
    </Animation> </node>)");
  const auto animation = dialog->Get<Animation>();
  // Backward from the end of a one-second clip at double speed: 0.2 seconds cover 0.4 of it, which
  // takes the scale from 1 to about 0.6. The tolerance allows for whole frames.
  AnimationExtension::ReserverPlay(animation, "Open", -2);
  StepSeconds(0.2f);
  EXPECT_NEAR(dialog->Scale().x, 0.6f, 0.1f);
  AnimationExtension::MyStop(animation, true);
  StepFrames(2);
  // Scale 0 is the key at time 0, so stopping this way leaves the clip at its start and not where
  // it was interrupted.
  EXPECT_EQ(dialog->Scale().x, 0);
  // A null animation must be accepted without a crash.
  AnimationExtension::OrderPlay(nullptr);
}

}  // namespace
