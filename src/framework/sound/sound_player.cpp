/*
 * Puts the folder in front of each name and hands the path to the SoundManager as SingleAudio or
 * MusicAudio. The kind counts when stopping: StopMusic() does not reach a loop begun by
 * PlayLoopSound().
 */
#include "framework/sound/sound_player.h"

#include "framework/sound/sound_manager.h"

SoundPlayer& SoundPlayer::SetGenderPathGeter(NameMapper genderPathGeter) {
  genderPathGeter_ = std::move(genderPathGeter);
  return *this;
}

void SoundPlayer::PlaySound(const std::string& name) const {
  if (name.empty()) return;
  // The mapper gets the bare name. Nothing is put between folder and name, so the folder must end
  // in its own slash.
  SoundManager::I().PlaySound(SingleAudio(soundPath_ + (genderPathGeter_ ? genderPathGeter_(name) : name)));
}

void SoundPlayer::PlayLoopSound(const std::string& name) const {
  if (!name.empty()) SoundManager::I().PlayLoopSound(SingleAudio(soundPath_ + name));
}

void SoundPlayer::StopLoopSound(const std::string& name) const {
  if (!name.empty()) SoundManager::I().StopSound(SingleAudio(soundPath_ + name));
}

void SoundPlayer::PlayMusic(const std::string& name) const {
  if (!name.empty()) SoundManager::I().PlayLoopSound(MusicAudio(soundPath_ + name));
}

void SoundPlayer::StopMusic(const std::string& name) const {
  if (!name.empty()) SoundManager::I().StopSound(MusicAudio(soundPath_ + name));
}
