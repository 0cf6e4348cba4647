/*
 * Plays clips on audio sources that are reused from a pool. Starting a sound loads or reuses its
 * clip, takes a source and files a work entry; stopping returns the source and drops the entry.
 * Sounds that do not loop are stopped by a timer set to the clip's length.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>

#include "framework/assets/resource_manager.h"
#include "framework/scheduling/scheduler.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_device.h"

void SoundManager::PlayLoopSound(const IAudio& sound) {
  const auto loopsAlready = [&](const WorkAudio& work) { return work.isLoop && work.audio == sound; };
  // Music that already loops carries on without a restart, while a looping effect asked for twice
  // plays twice.
  if (sound.GetKind() == IAudio::Kind::Music && std::ranges::any_of(workAudios_, loopsAlready)) return;
  InnerPlayAudio(sound, /*isLoop=*/true);
}

void SoundManager::StopSound(const IAudio& sound) {
  StopWhere([&](const WorkAudio& work) { return work.audio == sound; });
}

// Reaches only the copies playing now; a later start of the same sound follows the switch of its
// kind again.
void SoundManager::SetSoundMute(const IAudio& sound, bool isMute) {
  MuteWhere([&](const WorkAudio& work) { return work.audio == sound; }, isMute);
}

void SoundManager::OnDestroy() {
  SingleObject::OnDestroy();
  workAudios_.clear();
  if (soundAttachObj_) soundAttachObj_->Destroy();
}

SoundManager::Filter SoundManager::OfKind(IAudio::Kind kind) {
  return [kind](const WorkAudio& work) { return work.IsSameType(kind); };
}

std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
  if (const auto cached = pathToAudioClips_.find(path); cached != pathToAudioClips_.end()) return cached->second;
  // "Audio/Bg/theme" gives 9, so the folder is "Audio/Bg/" and the name "theme". Without a slash,
  // rfind() gives npos, which wraps to 0, and the folder is empty.
  const std::size_t nameStart = path.rfind('/') + 1;
  // A clip that cannot be read is kept as null, so that it is told of once a session rather than in every round.
  return pathToAudioClips_[path] =
             ResourceManager::I().LoadAsset<AudioClip>(path.substr(0, nameStart), path.substr(nameStart), this);
}

void SoundManager::PrepareSound(const IAudio& sound) {
  if (const std::shared_ptr<AudioClip> clip = IsAlive() ? LoadAudioClip(sound.Path()) : nullptr) {
    SoundDevice::Prepare(clip);
  }
}

// Idle sources are used first. New ones go on one node that outlives scene loads, so a scene
// change does not cut off what is playing.
Handle<AudioSource> SoundManager::GetAudioSource() {
  if (!audioSourceCantaner_.empty()) {
    const Handle<AudioSource> source = audioSourceCantaner_.back();
    audioSourceCantaner_.pop_back();
    return source;
  }
  if (!soundAttachObj_) {
    soundAttachObj_ = Node::Create("[SoundMannager]");
    Scene::KeepAcrossLoads(soundAttachObj_);
  }
  return soundAttachObj_->Add<AudioSource>();
}

void SoundManager::InnerPlayAudio(const IAudio& audio, bool isLoop) {
  const std::shared_ptr<AudioClip> clip = IsAlive() ? LoadAudioClip(audio.Path()) : nullptr;
  if (!clip) return;

  const Handle<AudioSource> source = GetAudioSource();
  source->SetLoop(isLoop);
  source->SetClip(clip);
  // IsMute() is true when the sound may be heard, hence the negation.
  source->SetMuted(!audio.IsMute());
  source->Play();
  workAudios_.push_back({audio, source, isLoop, ++lastSerial_});
  if (isLoop) return;

  // By serial, since the source may be playing something else by then.
  const Filter isThisSound = [serial = lastSerial_](const WorkAudio& work) { return work.serial == serial; };
  // If sound 7 is stopped early and its source goes to sound 8, the timer of 7 finds no entry and
  // leaves 8 playing.
  SchudleManger::I().MustExecuteSchudle(Guard(this, [this, isThisSound] { StopWhere(isThisSound); }), clip->Length());
}

void SoundManager::InnerStopAudio(const WorkAudio& workAudio) {
  // A source that has been destroyed must not go back into the pool.
  if (!workAudio.audioSource) return;
  workAudio.audioSource->SetClip(nullptr);
  audioSourceCantaner_.push_back(workAudio.audioSource);
}

// The filter runs twice over the entries, so it must answer the same both times; otherwise an
// entry could vanish with its source still playing, or stay after its source was pooled.
void SoundManager::StopWhere(const Filter& matches) {
  for (const WorkAudio& work : workAudios_) {
    if (matches(work)) InnerStopAudio(work);
  }
  std::erase_if(workAudios_, matches);
}

void SoundManager::MuteWhere(const Filter& matches, bool isMute) {
  for (const WorkAudio& work : workAudios_) {
    if (matches(work)) work.audioSource->SetMuted(isMute);
  }
}
