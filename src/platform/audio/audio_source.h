// Plays one clip at a time; any number of sources may play together. Whether a source is playing follows the frame
// clock, so the game runs the same with and without a sound device.
#pragma once

#include <memory>

#include "core/signal.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/component.h"

class AudioSource : public Component {
 public:
  /// Fires whenever any source starts, muted or not.
  static Signal<const AudioSource&>& OnAnyStarted();

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  bool Loops() const { return loop_; }
  /// Takes effect at the next Play().
  void SetLoop(bool loop) { loop_ = loop; }
  bool IsMuted() const { return muted_; }
  /// A muted source plays on unheard.
  void SetMuted(bool muted);
  float Volume() const { return volume_; }
  /// From 0 to 1.
  void SetVolume(float volume);

  /// From the start. Does nothing without a clip, or on a source that is not running.
  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  float AudibleVolume() const { return muted_ ? 0 : volume_; }

  std::shared_ptr<AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
  double endTime_ = 0;
  float volume_ = 1;
  bool loop_ = false;
  bool muted_ = false;
};
