/*
 * Drives the clips of the neighbouring Animation by sampling them, without playing them there, so
 * their events are not raised. SetAnimation puts a fresh run on a track, and OnUpdate advances the
 * runs in ascending track order, which lets higher tracks overwrite lower ones.
 */
#include "platform/animation/skeleton_graphic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/animation/animation.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/node.h"

TrackEntry& SkeletonGraphic::SetAnimation(int track, std::string name, bool loop) {
  if (!Require<Animation>()->HasClip(name)) throw std::invalid_argument(Owner()->Path() + " has no animation " + name);
  tracks_[track] = std::make_shared<Run>(Run{{std::move(name), loop}});
  return tracks_[track]->entry;
}

TrackEntry* SkeletonGraphic::Current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : &found->second->entry;
}

void SkeletonGraphic::OnUpdate() {
  // A copy, since a listener may set animations.
  const auto tracks = tracks_;
  for (const auto& [track, run] : tracks) {
    // A run that a listener has replaced during this loop is skipped. The copied pointer keeps a
    // run alive while its own onComplete replaces it.
    if (IsAlive() && tracks_[track] == run) Advance(*run, *Require<Animation>());
  }
}

void SkeletonGraphic::Advance(Run& run, Animation& clips) const {
  TrackEntry& entry = run.entry;
  const float length = clips.Length(entry.animation);
  entry.trackTime += FrameTime::Delta() * timeScale;
  const bool wraps = entry.loop && length > 0;
  clips.Sample(entry.animation, wraps ? std::fmod(entry.trackTime, length) : std::min(entry.trackTime, length));
  // Marked as completed before the signal goes out; later frames hold the last pose silently.
  if (!entry.loop && entry.trackTime >= length && !std::exchange(run.completed, true)) entry.onComplete();
}
