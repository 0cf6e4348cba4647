/*
 * Turns a sound's name into a path and hands it to the sound manager. Effects go through the
 * scheduler, keyed by path, while voices and music start at once. The count-ins chain both kinds
 * with timed sequences.
 */
#include "ui/sound/bingo_sounds.h"

#include <algorithm>

#include "data/player/player_options.h"
#include "framework/scheduling/scheduler.h"
#include "framework/sound/sound_manager.h"
#include "platform/animation/tweens.h"
#include "round_engine/config/bingo_paths.h"

namespace VQPCD {
namespace {

constexpr float kCountInBeatSeconds = 1;

std::string VoicePath(const std::string& name) {
  return std::string(SoundPath) + (PlayerGOD::r().VoiceIsMale ? "Male/" : "Female/") + name;
}

// The path is the key, so several requests for one sound within a frame play it once, while
// different sounds do not displace each other.
void PlayOnceNextFrame(const std::string& path) {
  SchudleManger::I().NextFrameCallOnce(path, [path] { SoundManager::I().PlaySound(SingleAudio(path)); });
}

void PlayGo() { PlaySound(SoundType::sound_go); }

// With the female voice, "ready" becomes SoundPath + "Female/ready"; "daub" is not in NeedGender
// and stays SoundPath + "daub".
std::string SoundOf(const std::string& name) {
  const bool isSpoken = std::ranges::count(SoundType::NeedGender, name) > 0;
  return isSpoken ? VoicePath(name) : SoundPath + name;
}

}  // namespace

void PlaySound(const std::string& name) {
  if (!name.empty()) PlayOnceNextFrame(SoundOf(name));
}

void PrepareSound(const std::string& name) {
  if (!name.empty()) SoundManager::I().PrepareSound(SingleAudio(SoundOf(name)));
}

void PlaySpecilSound(const std::string& name) { PlayOnceNextFrame(SoundPath + ("Specil/" + name)); }

void PlayGenderSound(const std::string& name) {
  if (!name.empty()) SoundManager::I().PlaySound(SingleAudio(VoicePath(name)));
}

void PlayMusic(const std::string& name) {
  if (!name.empty()) SoundManager::I().PlayLoopSound(MusicAudio(SoundPath + name));
}

void StopMusic(const std::string& name) { SoundManager::I().StopSound(MusicAudio(SoundPath + name)); }

void PlayReadyGo() {
  PlaySound(SoundType::ready);
  Tweens::Sequence(SoundManager::I()).Wait(kCountInBeatSeconds).Call(PlayGo);
}

void Play321Go() {
  PlayGenderSound("321go3");
  TweenSequence countIn = Tweens::Sequence(SoundManager::I());
  // The words come at 0, 1 and 2 seconds, and "go" at 3. They are not in NeedGender, so they need
  // PlayGenderSound() to get the voice's folder.
  for (const char* word : {"321go2", "321go1"}) {
    countIn.Wait(kCountInBeatSeconds).Call([word] { PlayGenderSound(word); });
  }
  countIn.Wait(kCountInBeatSeconds).Call(PlayGo);
}

}  // namespace VQPCD
