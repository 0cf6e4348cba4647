/*
 * Counts a position in frames, moved on by the frame time, and derives from it both the sprite to
 * show and whether the video has ended.
 */
#include "platform/animation/video_player.h"

#include <algorithm>

#include "platform/scene/frame_time.h"
#include "platform/ui/graphics/graphic_properties.h"

void VideoPlayer::Describe(Properties& properties) {
  properties("frames", frames_);
  properties("frameRate", frameRate_);
  properties("loop", loop_);
}

void VideoPlayer::Play() {
  if (HasEnded()) position_ = 0;
  playing_ = !frames_.empty();
}

void VideoPlayer::Stop() {
  playing_ = false;
  position_ = 0;
}

SpriteRef VideoPlayer::CurrentFrame() const {
  if (frames_.empty()) return nullptr;
  // Without a loop the last frame stays; with one, position 23.5 of 10 frames gives frame 3.
  return HasEnded() ? frames_.back() : frames_[FramesPassed() % frames_.size()];
}

void VideoPlayer::OnUpdate() {
  if (!playing_) return;
  // A negative rate holds the video still.
  position_ += FrameTime::Delta() * std::max(frameRate_, 0.f);
  playing_ = !HasEnded();
}
