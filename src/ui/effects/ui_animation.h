// A flip-book whose frames are its node's children: it shows one at a time.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

/// Layout: m_TimeInterval, isAutoPlay.
class UIAnimation : public Component {
 public:
  /// From the first frame.
  void Play();
  void Stop(bool isHiddenCur = false);
  void HiddenCur();

  void Describe(Properties& properties) override;

  /// Seconds per frame.
  float m_TimeInterval = 0.05f;
  bool isAutoPlay = true;
  /// Asked before every step once the last frame has been reached; false stops the play. Without it the play loops.
  std::function<bool()> rounderFinish;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowCurrent(bool isShown) const;

  std::vector<Handle<Node>> children_;
  /// Counts on past the last child.
  std::size_t curFrameIndex_ = 0;
  float gatheredTime_ = 0;
  bool canPlay_ = false;
};
