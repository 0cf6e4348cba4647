#include "platform/audio/sound_device.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "core/run_state.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
/// A longer clip is decoded as it plays: decoding it whole would stall a frame and take megabytes.
constexpr float kLongClipSeconds = 8;
/// Some twenty seconds of sound. The calls of a few rounds alone would come to many times that.
constexpr std::size_t kMostDecodedBytes = 3 << 20;

using ClipRef = std::shared_ptr<const AudioClip>;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

SDL_RWops* OpenBytes(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Encoded().data(), static_cast<int>(clip.Encoded().size()));
}

/// The open device. Its voices share it, so that it closes after the last of them in whatever order a run ends.
struct Mixer {
  using Samples = std::shared_ptr<Mix_Chunk>;

  ~Mixer() {
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Null for a clip that cannot be decoded.
  Samples Decode(const ClipRef& clip) {
    if (const auto found = decoded.find(clip); found != decoded.end()) return found->second;
    MakeRoom();

    Samples samples(Mix_LoadWAV_RW(OpenBytes(*clip), /*freesrc=*/1), Mix_FreeChunk);
    if (!samples) Log::Error(fmt::format("The sound {} cannot be decoded: {}", clip->Address(), Mix_GetError()));
    return decoded.emplace(clip, std::move(samples)).first->second;
  }

  /// Forgets the clips that have gone and, when too much is decoded, all that no voice is playing.
  void MakeRoom() {
    std::erase_if(decoded, [](const auto& entry) { return entry.first.expired(); });
    std::size_t bytes = 0;
    for (const auto& [clip, samples] : decoded) bytes += samples ? samples->alen : 0;
    if (bytes <= kMostDecodedBytes) return;
    std::erase_if(decoded, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
  }

  int ClaimChannel() {
    if (freeChannels.empty()) return Mix_AllocateChannels(++channelCount) - 1;
    const int channel = freeChannels.back();
    freeChannels.pop_back();
    return channel;
  }

  std::map<std::weak_ptr<const AudioClip>, Samples, std::owner_less<>> decoded;
  std::vector<int> freeChannels;
  int channelCount = 0;
  /// The mixer can stream one clip at a time.
  bool isStreaming = false;
};

class DecodedVoice : public Voice {
 public:
  DecodedVoice(std::shared_ptr<Mixer> mixer, Mixer::Samples samples, bool loop, float volume)
      : mixer_(std::move(mixer)), samples_(std::move(samples)), channel_(mixer_->ClaimChannel()) {
    DecodedVoice::SetVolume(volume);
    Mix_PlayChannel(channel_, samples_.get(), loop ? kForever : 0);
  }

  ~DecodedVoice() override {
    Mix_HaltChannel(channel_);
    mixer_->freeChannels.push_back(channel_);
  }

  void SetVolume(float volume) override { Mix_Volume(channel_, MixerVolume(volume)); }
  bool IsSounding() const override { return Mix_Playing(channel_) != 0; }

 private:
  std::shared_ptr<Mixer> mixer_;
  Mixer::Samples samples_;
  int channel_;
};

class StreamedVoice : public Voice {
 public:
  StreamedVoice(std::shared_ptr<Mixer> mixer, ClipRef clip, Mix_Music* stream, bool loop, float volume)
      : mixer_(std::move(mixer)), clip_(std::move(clip)), stream_(stream) {
    mixer_->isStreaming = true;
    StreamedVoice::SetVolume(volume);
    Mix_PlayMusic(stream_, loop ? kForever : 0);
  }

  ~StreamedVoice() override {
    Mix_FreeMusic(stream_);
    mixer_->isStreaming = false;
  }

  void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  bool IsSounding() const override { return Mix_PlayingMusic() != 0; }

 private:
  std::shared_ptr<Mixer> mixer_;
  ClipRef clip_;  // Keeps the bytes that the stream reads.
  Mix_Music* stream_;
};

struct Finishing {
  std::unique_ptr<Voice> voice;
  /// By the frame clock.
  double until = 0;
};

struct Output {
  std::shared_ptr<Mixer> mixer;
  std::vector<Finishing> finishing;
};

/// Ends the voices that have played out or that the frames have left behind; the latter free their samples.
void EndFinished(std::vector<Finishing>& finishing) {
  const double now = FrameTime::UnscaledNow();
  std::erase_if(finishing, [now](const Finishing& voice) { return now >= voice.until || !voice.voice->IsSounding(); });
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// Left to itself ALSA, where SDL has brought it along, fills the terminal when it finds no sound card.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

bool SoundDevice::Open() {
  std::shared_ptr<Mixer>& mixer = RunState<Output>().mixer;
  if (mixer) return true;
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer = std::make_shared<Mixer>();
  return true;
}

std::unique_ptr<Voice> SoundDevice::Start(const ClipRef& clip, bool loop, float volume) {
  auto& [mixer, finishing] = RunState<Output>();
  if (!mixer) return nullptr;
  EndFinished(finishing);

  if (clip->Length() > kLongClipSeconds && !mixer->isStreaming) {
    if (Mix_Music* const stream = Mix_LoadMUSType_RW(OpenBytes(*clip), MUS_OGG, /*freesrc=*/1)) {
      return std::make_unique<StreamedVoice>(mixer, clip, stream, loop, volume);
    }
  }
  const Mixer::Samples samples = mixer->Decode(clip);
  return samples ? std::make_unique<DecodedVoice>(mixer, samples, loop, volume) : nullptr;
}

void SoundDevice::Prepare(const ClipRef& clip) {
  const std::shared_ptr<Mixer>& mixer = RunState<Output>().mixer;
  if (mixer && clip->Length() <= kLongClipSeconds) mixer->Decode(clip);
}

void SoundDevice::LetFinish(std::unique_ptr<Voice> voice, double until) {
  std::vector<Finishing>& finishing = RunState<Output>().finishing;
  EndFinished(finishing);
  if (voice) finishing.push_back({std::move(voice), until});
}
