/*
 * Runs tweens and sequences on two nodes, steps an exact number of frames and checks positions and
 * the order of callbacks. Note makes callbacks that append to one string, so a callback that comes
 * too early, twice or not at all shows up in it. A frame lasts a thirtieth of a second, which lets
 * many checks fall exactly on or just before an end.
 */
#include <stdexcept>
#include <string>

#include "platform/animation/tweens.h"
#include "platform/scene/frame_time.h"
#include "support/scene_test.h"

namespace {
constexpr float kClose = 0.01f;

class TweenTest : public SceneTest {
 protected:
  Callback<> Note(const std::string& text) {
    return [this, text] { notes_ += text; };
  }
  float X() const { return node_->LocalPosition().x; }

  Handle<Node> owner_ = Node::Create("Owner");
  Handle<Node> node_ = Node::Create("Target");
  std::string notes_;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSamples = 2000;
  for (const auto& [ease, name] : NamesOf(Ease{})) {
    for (int i = 0; i < kSamples; ++i) {
      // Compares neighbours 1/2000 apart. The tolerance leaves room for steep stretches but not
      // for a break in the curve.
      ASSERT_NEAR(Eased(ease, 1.f * i / kSamples), Eased(ease, (i + 1.f) / kSamples), 0.04f) << name << " at " << i;
    }
  }
  EXPECT_NEAR(Eased(Ease::InCubic, 0.5f), 0.125f, 1e-4f);
  // The top of the overshoot, where the curve is a tenth past its target.
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
  const Tween tween = Tweens::MoveX(node_, 200, 0.4f).Delay(0.2f).Then(Note("end"));
  Tweens::MoveY(node_, 50, 0.1f);
  node_->SetActive(false);
  StepFrames(5);
  // One frame before the delay of six runs out, so the tween must start from 100 and not from
  // where the node was when it was created. MoveY ended after three frames and no longer writes y.
  node_->SetLocalPosition({100, 50});
  StepFrames(7);
  // Six of twelve frames have run. The default ease has covered three quarters by half time: 100 +
  // 75.
  EXPECT_NEAR(X(), 175, kClose);
  StepFrames(5);
  EXPECT_EQ(notes_, "");
  StepFrames();
  EXPECT_EQ(notes_, "end");
  EXPECT_EQ(node_->LocalPosition(), Vec2(200, 50));
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ASequenceAppendsAfterItsLongestStepAndJoinsTheLast) {
  Tweens::Sequence(owner_)
      .Wait(1)
      .Append(Tweens::MoveX(node_, 100, 1).Then(Note("a")))
      .Join(Tweens::Scale(node_, 3, 2).Ease(Ease::Linear))
      .Call(Note("b"))
      .Append(Tweens::MoveX(node_, 0, 1).Ease(Ease::Linear))
      .Then(Note("c"));
  // The move has ended at 2 seconds, but the joined scale runs from 1 to 3, so b and the move back
  // wait for it.
  StepSeconds(2);
  EXPECT_EQ(notes_, "a");
  EXPECT_NEAR(node_->Scale().x, 2, kClose);
  StepSeconds(1.5f);
  EXPECT_EQ(notes_, "ab");
  EXPECT_NEAR(X(), 50, kClose);
  StepSeconds(0.5f);
  EXPECT_EQ(notes_, "abc");
}

TEST_F(TweenTest, AStepWithoutATargetKeepsItsTimeAndAnOwnerTakesItsSequenceAlong) {
  Tweens::Move(node_, {1, 1}, 1).Then(Note("lone"));
  Tweens::Sequence(owner_)
      .Append(Tweens::Scale(node_, 2, 1).Then(Note("step")))
      .Call(Note("a"))
      .Call([this] { owner_->Destroy(); })
      .Call(Note("late"))
      .Then(Note("end"));
  StepFrames(3);
  node_->Destroy();
  // 29 frames in all, one short of the second that the scale step keeps although its target is
  // gone. Neither "lone" nor "step" is noted, even later.
  StepFrames(26);
  EXPECT_EQ(notes_, "");
  StepSeconds(1);
  EXPECT_EQ(notes_, "a");
}

TEST_F(TweenTest, ACallbackThatThrowsDoesNotStallItsSequence) {
  Tweens::Sequence(owner_).Call([] { throw std::runtime_error("broken"); }).Call(Note("on"));
  StepFrames(2);
  // The exception is recorded as a failure and the next call still runs.
  EXPECT_EQ(notes_, "on");
  EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  Tweens::MoveX(node_, 100, 1).Ease(Ease::Linear).Loops(4, LoopMode::Yoyo).Then(Note("!"));
  Tweens::Sequence(owner_)
      .Append(Tweens::MoveY(node_, 10, 0.5f).Ease(Ease::Linear))
      .Call(Note("x"))
      .Append(Tweens::MoveY(node_, 50, 0.5f))
      .Loops(3);
  StepSeconds(1.2f);
  // The second leg runs back from 100, and 0.2 of it is done.
  EXPECT_NEAR(X(), 80, kClose);
  // The second pass starts from 0 again, not from the 50 where the first one ended: 0.4 of the way
  // to 10 is 4.
  EXPECT_NEAR(node_->LocalPosition().y, 4, kClose);
  StepSeconds(2.8f);
  EXPECT_EQ(node_->LocalPosition(), Vec2(0, 50));
  EXPECT_EQ(notes_, "xxx!");
}

TEST_F(TweenTest, CompleteAllRunsCallbacksButSparesEndlessLoopsAndWhatItStarts) {
  const Tween endless = Tweens::Spin(node_, 360, 1).Loops(kLoopForever);
  Tween killed = Tweens::MoveY(node_, 9, 1).Then(Note("killed"));
  Tween started;
  Tweens::Sequence(owner_).Wait(5).Append(Tweens::MoveX(node_, 7, 1)).Call(Note("a")).Call([&] {
    started = Tweens::Scale(node_, 2, 1);
  });
  // Must come before CompleteAll, which would otherwise finish this tween and run its callback.
  killed.Kill();
  Tweens::CompleteAll();
  EXPECT_EQ(notes_, "a");
  EXPECT_EQ(node_->LocalPosition(), Vec2(7, 0));
  // A tween without an end has no final state to jump to. The scale began during CompleteAll
  // itself and is left to run normally.
  EXPECT_TRUE(endless.IsRunning());
  EXPECT_TRUE(started.IsRunning());
}

TEST_F(TweenTest, ATweenMayCompleteOrKillItselfFromItsOwnCallback) {
  // Declared before it is assigned, because the callback captures it by reference. Completing from
  // inside the callback must still note "v" just once.
  Tween value;
  value = Tweens::Value(owner_, 0, 1, 9, [&](float) { value.Complete(); }).Then(Note("v"));
  TweenSequence skipping = Tweens::Sequence(owner_);
  // Completing here skips the wait of 9 seconds but still runs the last call, whereas killing
  // drops the calls that follow.
  skipping.Call([&] { skipping.Complete(); }).Wait(9).Call(Note("s"));
  TweenSequence dying = Tweens::Sequence(owner_);
  dying.Call([&] { dying.Kill(); }).Call(Note("dead"));
  StepFrames(2);
  EXPECT_EQ(notes_, "vs");
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsWhileTimeStands) {
  FrameTime::SetScale(0);
  Tweens::MoveX(node_, 5, 0.1f).Unscaled();
  Tweens::MoveY(node_, 5, 0.1f);
  StepFrames(3);
  EXPECT_EQ(node_->LocalPosition(), Vec2(5, 0));
}

TEST_F(TweenTest, AWorldMoveGoesOnAcrossAChangeOfParent) {
  owner_->SetLocalPosition({500, 0});
  owner_->SetScale(2);
  Tweens::MoveWorld(node_, {100, 0}, 1).Ease(Ease::Linear);
  StepFrames(3);
  // The tween steers the world position, so the new parent's offset and scale do not show: 15 of
  // 30 frames give 50.
  node_->SetParent(owner_);
  StepFrames(12);
  EXPECT_NEAR(node_->WorldPosition().x, 50, kClose);
}

TEST_F(TweenTest, PathsJumpsAndTurnsTakeTheirOwnWays) {
  node_->SetRotation(350);
  Tweens::Rotate(node_, 30, 1).Ease(Ease::Linear);
  Tweens::Spin(owner_, -720, 1).Ease(Ease::Linear);
  Tweens::Path(node_, {{10, 0}, {10, 90}}, 1).Ease(Ease::Linear);
  Tweens::Jump(owner_, {100, 0}, 30, 1);
  StepSeconds(0.5f);
  // Rotate takes the short way, 40 degrees up through 360, so half of it ends at 10. Spin turns
  // the full amount it is given.
  EXPECT_NEAR(node_->Rotation(), 10, kClose);
  EXPECT_NEAR(owner_->Rotation(), -360, kClose);
  // Progress goes by length: half of 10 + 90 is 50, which is 10 along x and 40 up.
  EXPECT_NEAR(glm::distance(node_->LocalPosition(), {10, 40}), 0, kClose);
  // Half way through, the jump is at its full height of 30.
  EXPECT_NEAR(glm::distance(owner_->LocalPosition(), {50, 30}), 0, kClose);
}
}  // namespace
