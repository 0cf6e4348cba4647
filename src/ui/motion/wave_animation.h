// Makes its node's children hop one after the other. A hop ends at y = 0, so that is where they should stand.
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/node.h"

/// Layout: the public fields. Times are seconds.
class WaveAnimation : public Component {
 public:
  /// Nothing while a wave is running.
  void Play();
  /// Puts the children back where they first stood.
  void Stop();

  void Describe(Properties& properties) override;

  float height = 10;
  /// Of the way up, and again of the way down.
  float moveUseTime = 0.3f;
  /// From one child's hop to the next one's.
  float waveSpeed = 0.15f;
  bool isAutoPlay = true;
  /// Before each wave, when it is above 0.
  float playDelay = -1;
  bool isLoop = true;

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  struct Hopper {
    Handle<Node> node;
    Vec2 startPos;
    Tween hop;
  };

  void ScheduleWave();
  void StartWave();
  void Hop(Hopper& child);

  std::vector<Hopper> childs_;
  TweenSequence mainQuence_;
  bool isPlayFisish_ = true;
};
