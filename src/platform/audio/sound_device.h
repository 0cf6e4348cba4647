// The loudspeaker. Only a run that opens it is heard; any other plays the same sounds in silence.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

/// A sound that is coming out of the loudspeaker. Destroying it ends the sound.
class Voice {
 public:
  virtual ~Voice() = default;

  /// From 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual bool IsSounding() const = 0;
};

namespace SoundDevice {

/// Opens the system's sound device for the rest of the run. Answers false when there is none.
bool Open();

/// Starts `clip`. Null without a device, and for a clip that cannot be decoded, which is logged once.
std::unique_ptr<Voice> Start(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume);
/// Decodes `clip` now, where a start would, so that a start soon after, in a frame that has work enough, finds it
/// decoded. Nothing without a device.
void Prepare(const std::shared_ptr<const AudioClip>& clip);
/// Keeps a voice until it has played to its end, or until the frame clock reaches `until`. A device that has fallen
/// behind the frames, stalled or outrun by a stepped run, would otherwise be left every sound that it was given.
void LetFinish(std::unique_ptr<Voice> voice, double until);

}  // namespace SoundDevice
