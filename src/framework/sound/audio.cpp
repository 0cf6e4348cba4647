/*
 * Reads and stores the switch for each kind of sound, and passes a change on to the sounds already
 * playing. Sounds started later read the stored value themselves.
 */
#include "framework/sound/audio.h"

#include "framework/sound/sound_manager.h"
#include "platform/device/stored_settings.h"

namespace {

// A switch that was never stored counts as on.
bool IsSwitchedOn(std::string_view key) { return StoredSettings::GetInt(key, 1) == 1; }

}  // namespace

bool IAudio::IsMute() const { return kind_ == Kind::Music ? MusicAudio::CanPlay() : SingleAudio::CanPlay(); }

bool SingleAudio::CanPlay() { return IsSwitchedOn(kCanPlaySoundKey); }

void SingleAudio::SetCanPlay(bool canPlay) {
  StoredSettings::SetInt(kCanPlaySoundKey, canPlay ? 1 : 0);
  // The sign flips here: the setting says "may play", while the sound manager takes "is muted".
  SoundManager::I().SetSoundMute<SingleAudio>(!canPlay);
}

bool MusicAudio::CanPlay() { return IsSwitchedOn(kCanPlayMusicKey); }

void MusicAudio::SetCanPlay(bool canPlay) {
  StoredSettings::SetInt(kCanPlayMusicKey, canPlay ? 1 : 0);
  SoundManager::I().SetSoundMute<MusicAudio>(!canPlay);
}
