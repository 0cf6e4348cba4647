// Plays effects and music by path. Clips are loaded once, and the sources that play them are pooled.
//
//   SoundManager::I().PlaySound(SingleAudio("BingoTemp/Sound/daub"));
//   SoundManager::I().PlayLoopSound(MusicAudio("BingoTemp/Sound/bgm"));
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/service.h"
#include "framework/sound/audio.h"

class AudioClip;
class AudioSource;

class SoundManager : public SingleObject<SoundManager> {
 public:
  /// A sound that has been started and has neither ended nor been stopped.
  struct WorkAudio {
    IAudio audio;
    Handle<AudioSource> audioSource;
    bool isLoop = false;
    std::uint64_t serial = 0;

    bool IsSameType(IAudio::Kind kind) const { return audio.GetKind() == kind; }
  };

  void PlaySound(const IAudio& sound) { InnerPlayAudio(sound, /*isLoop=*/false); }
  /// Reads and decodes a sound that is to play soon, for a screen whose first frames have work enough.
  void PrepareSound(const IAudio& sound);
  /// Music that is already looping is left as it is.
  void PlayLoopSound(const IAudio& sound);

  /// Stops every playing sound of that path and kind.
  void StopSound(const IAudio& sound);
  /// Stops every SingleAudio, or every MusicAudio.
  template <class Audio>
  void StopSound() {
    StopWhere(OfKind(Audio::kKind));
  }

  void SetSoundMute(const IAudio& sound, bool isMute);
  template <class Audio>
  void SetSoundMute(bool isMute) {
    MuteWhere(OfKind(Audio::kKind), isMute);
  }

  const std::vector<WorkAudio>& WorkAudios() const { return workAudios_; }

 protected:
  void OnDestroy() override;

 private:
  using Filter = std::function<bool(const WorkAudio&)>;

  static Filter OfKind(IAudio::Kind kind);

  std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
  Handle<AudioSource> GetAudioSource();
  void InnerPlayAudio(const IAudio& audio, bool isLoop);
  void InnerStopAudio(const WorkAudio& workAudio);
  void StopWhere(const Filter& matches);
  void MuteWhere(const Filter& matches, bool isMute);

  /// Null for a clip that could not be read.
  std::map<std::string, std::shared_ptr<AudioClip>> pathToAudioClips_;
  /// The idle sources.
  std::vector<Handle<AudioSource>> audioSourceCantaner_;
  std::vector<WorkAudio> workAudios_;
  Handle<Node> soundAttachObj_;
  std::uint64_t lastSerial_ = 0;
};
