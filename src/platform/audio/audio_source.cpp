#include "platform/audio/audio_source.h"

#include <limits>

#include "core/run_state.h"
#include "platform/scene/frame_time.h"

namespace {

/// The loudspeaker lags the frame clock by about this much, so a sound stopped so near its end is left to ring out.
constexpr double kTailSeconds = 0.1;
/// A sound still coming out this long after its end by the frame clock is from a device that has fallen behind.
constexpr double kMostLagSeconds = 1;

struct AudioEvents {
  Signal<const AudioSource&> started;
};

}  // namespace

Signal<const AudioSource&>& AudioSource::OnAnyStarted() { return RunState<AudioEvents>().started; }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  if (voice_) voice_->SetVolume(AudibleVolume());
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->SetVolume(AudibleVolume());
}

void AudioSource::Play() {
  Stop();
  if (!clip_ || !IsRunning()) return;
  endTime_ = loop_ ? std::numeric_limits<double>::infinity() : FrameTime::UnscaledNow() + clip_->Length();
  voice_ = SoundDevice::Start(clip_, loop_, AudibleVolume());
  OnAnyStarted()(*this);
}

void AudioSource::Stop() {
  if (voice_ && FrameTime::UnscaledNow() + kTailSeconds >= endTime_) {
    SoundDevice::LetFinish(std::move(voice_), endTime_ + kMostLagSeconds);
  }
  voice_.reset();
  endTime_ = 0;
}

bool AudioSource::IsPlaying() const { return FrameTime::UnscaledNow() < endTime_; }
