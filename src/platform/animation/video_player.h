// Plays a silent video, which is a run of frames at a fixed rate. It shows nothing itself.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

/// Layout: frames (sprites), frameRate, loop.
class VideoPlayer : public Component {
 public:
  void SetFrames(std::vector<SpriteRef> frames) { frames_ = std::move(frames); }

  /// From where it was paused, or else from the start.
  void Play();
  void Pause() { playing_ = false; }
  void Stop();
  bool IsPlaying() const { return playing_; }

  /// The frame that is due; null for a video without any.
  SpriteRef CurrentFrame() const;

  void Describe(Properties& properties) override;

 protected:
  void OnUpdate() override;

 private:
  std::size_t FramesPassed() const { return static_cast<std::size_t>(position_); }
  bool HasEnded() const { return !loop_ && FramesPassed() >= frames_.size(); }

  std::vector<SpriteRef> frames_;
  /// Frames a second.
  float frameRate_ = 24;
  bool loop_ = false;

  bool playing_ = false;
  /// In frames; a loop counts on past the last.
  double position_ = 0;
};
