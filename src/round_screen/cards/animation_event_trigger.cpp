/*
 * Turns the events that a clip fires into calls on the effects set in the layout. OnAwake
 * subscribes to the node's Animation, and OnClipEvent then either cuts a sound's name off the
 * event or looks the event up in kOperations. An event that matches neither is ignored.
 */
#include "round_screen/cards/animation_event_trigger.h"

#include <string_view>
#include <utility>

#include "framework/animation/flip_book.h"
#include "platform/animation/animation.h"
#include "platform/scene/properties.h"
#include "ui/effects/sprite_explode.h"
#include "ui/effects/video_image.h"
#include "ui/motion/wave_animation.h"
#include "ui/sound/bingo_sounds.h"

namespace {

// The space is part of the prefix: "PlaySound daub" gives "daub", while a bare "PlaySound" matches
// nothing.
constexpr std::string_view kSoundEvent = "PlaySound ";

// Names are matched whole and case-sensitively. A new operation can be reached from a clip only
// once it has a row here.
constexpr std::pair<std::string_view, void (AnimationEventTriger::*)()> kOperations[] = {
    {"PlaySpriteAnimation", &AnimationEventTriger::PlaySpriteAnimation},
    {"StopSpriteAnimation", &AnimationEventTriger::StopSpriteAnimation},
    {"PlaySpriteExlode", &AnimationEventTriger::PlaySpriteExlode},
    {"StopSpriteExlode", &AnimationEventTriger::StopSpriteExlode},
    {"PlayWaveAnimation", &AnimationEventTriger::PlayWaveAnimation},
    {"StopWaveAnimation", &AnimationEventTriger::StopWaveAnimation},
    {"PlayVideoImage", &AnimationEventTriger::PlayVideoImage},
    {"PauseVideoImage", &AnimationEventTriger::PauseVideoImage},
    {"StopVideoImage", &AnimationEventTriger::StopVideoImage},
};

}  // namespace

// Layouts set the targets by these strings, so a changed string no longer matches the layouts that
// use it.
void AnimationEventTriger::Describe(Properties& properties) {
  properties("SpriteAnimation", SpriteAnimation);
  properties("SpriteExlode", SpriteExlode);
  properties("WaveAnimation", WaveAnimation);
  properties("VideoImage", VideoImage);
}

void AnimationEventTriger::OnAwake() {
  Require<Animation>()->onEvent.Add(this, Bind(this, &AnimationEventTriger::OnClipEvent));
}

void AnimationEventTriger::OnClipEvent(const std::string& event) {
  if (event.starts_with(kSoundEvent)) return PlaySound(event.substr(kSoundEvent.size()));
  for (const auto& [name, operation] : kOperations) {
    // The names in the table differ, so at most one operation runs for an event.
    if (name == event) (this->*operation)();
  }
}

void AnimationEventTriger::PlaySpriteAnimation() {
  if (SpriteAnimation) SpriteAnimation->Play(0);
}

void AnimationEventTriger::StopSpriteAnimation() {
  if (SpriteAnimation) SpriteAnimation->Stop(/*isRest=*/true, 0);
}

void AnimationEventTriger::PlaySpriteExlode() {
  if (SpriteExlode) SpriteExlode->Play();
}

void AnimationEventTriger::PlayWaveAnimation() {
  if (WaveAnimation) WaveAnimation->Play();
}

void AnimationEventTriger::StopWaveAnimation() {
  if (WaveAnimation) WaveAnimation->Stop();
}

void AnimationEventTriger::PlayVideoImage() {
  if (VideoImage) VideoImage->Play();
}

void AnimationEventTriger::PauseVideoImage() {
  if (VideoImage) VideoImage->Pause();
}

void AnimationEventTriger::StopVideoImage() {
  if (VideoImage) VideoImage->Stop();
}

// The namespace is needed: an unqualified PlaySound would find this method and call itself without
// end.
void AnimationEventTriger::PlaySound(const std::string& name) { VQPCD::PlaySound(name); }
