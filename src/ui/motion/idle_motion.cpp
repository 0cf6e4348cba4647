/*
 * Turns a node a little each frame, and plays an animation after random pauses through a scheduled
 * callback that schedules its own successor.
 */
#include "ui/motion/idle_motion.h"

#include "core/helpers/random_helper.h"
#include "framework/animation/clip_helpers.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

namespace {
/// Holds values only, since the plays last as long as the animation and not as the component that began them.
struct DelayedPlay {
  Handle<Animation> animation;
  Vec2 pauseRange;
  bool repeats;

  void ScheduleAfter(float seconds) const {
    SchudleManger::I().Schudle(*this, seconds + RandomHelper::Random(pauseRange.x, pauseRange.y));
  }

  void operator()() const {
    if (!animation) return;
    // The next pause is counted from the end of this play: a 2 s clip with a range of 1 to 3
    // starts again after 3 to 5 s.
    if (repeats) ScheduleAfter(animation->Length());
    AnimationExtension::OrderPlay(animation);
  }
};
}  // namespace

void RotationBack::Describe(Properties& properties) { properties("rotatSpeed", rotatSpeed); }

void RotationBack::OnUpdate() {
  constexpr float kFullTurn = 360;
  // The floored remainder keeps angles from 0 up to 360 when turning backwards too: -10 becomes
  // 350.
  OwnerNode().SetAngles(glm::mod(OwnerNode().Angles() + rotatSpeed * FrameTime::Delta(), kFullTurn));
}

void AnimationDealyPlay::Describe(Properties& properties) {
  properties("Animation", Animation);
  properties("DealyRange", DealyRange);
  properties("isLoop", isLoop);
}

void AnimationDealyPlay::OnStart() { DelayedPlay{Animation, DealyRange, isLoop}.ScheduleAfter(0); }
