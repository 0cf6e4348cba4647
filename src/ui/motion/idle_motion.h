// Small motions that go on by themselves.
#pragma once

#include "core/geometry.h"
#include "platform/scene/component.h"

class Animation;

/// Turns its node for ever. Layout: rotatSpeed.
class RotationBack : public Component {
 public:
  void Describe(Properties& properties) override;

  /// Degrees a second about each axis.
  Vec3 rotatSpeed{0, 0, 30};

 protected:
  void OnUpdate() override;
};

/// Plays an animation's default clip after a random pause, and again after each new one; the screen rests in between.
/// Layout: Animation, DealyRange, isLoop.
class AnimationDealyPlay : public Component {
 public:
  void Describe(Properties& properties) override;

  Handle<::Animation> Animation;
  /// The shortest and the longest pause, in seconds.
  Vec2 DealyRange{};
  bool isLoop = true;

 protected:
  void OnStart() override;
};
