/*
 * Moves one clip at a time along its timeline and poses the nodes below its own to match. Play
 * picks the clip and shows its first pose; OnUpdate then advances the time, gathers the events
 * passed, poses, and raises the signals last, so that listeners see the new pose. Listeners may
 * call Play or Stop, and a change in run_ tells OnUpdate to drop what is left of the old run.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <utility>

#include "platform/layout/layout_element.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"

void Animation::Describe(Properties& properties) {
  properties("autoPlay", autoPlay_);
  properties("default", defaultClip_);
  properties.CopyOnly(clips_);
  properties.CopyOnly(restPositions_);
}

void Animation::ReadElement(const LayoutElement& element) {
  auto clip = std::make_shared<const Clip>(Clip::Read(element, OwnerNode()));
  if (!clip->name.empty() && HasClip(clip->name)) element.Fail("there are two clips named " + clip->name);
  clips_.push_back(std::move(clip));
}

const Clip* Animation::FindClip(std::string_view name) const {
  if (name.empty()) name = defaultClip_;
  // With no name asked for and no default set, the test accepts any clip, which yields the first.
  const auto found = std::ranges::find_if(clips_, [=](const auto& clip) { return name.empty() || clip->name == name; });
  return found == clips_.end() ? nullptr : found->get();
}

float Animation::Length(std::string_view name) const {
  const Clip* clip = FindClip(name);
  return clip ? clip->length : 0;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && (name.empty() || playing_->name == name); }

void Animation::Play(std::string_view name, float speed) {
  const Clip* clip = FindClip(name);
  if (!clip) return;
  playing_ = clip;
  ++run_;
  speed_ = speed;
  time_ = speed < 0 ? clip->length : 0;
  justBegun_ = true;
  Pose(*clip, static_cast<float>(time_));
}

void Animation::Stop(std::string_view name) {
  if (!IsPlaying(name)) return;
  playing_ = nullptr;
  ++run_;
}

// Without a name, the clip stopped is whatever plays, while the pose shown is the default clip's.
void Animation::Reset(std::string_view name) {
  Stop(name);
  Sample(name, 0);
}

void Animation::Sample(std::string_view name, float seconds) {
  if (const Clip* clip = FindClip(name)) Pose(*clip, seconds);
}

void Animation::Pose(const Clip& clip, float seconds) {
  for (const Track& track : clip.tracks) {
    // Switching a node runs its components' steps, which may destroy this one.
    if (!IsAlive()) return;
    if (const Handle<Node> target = Find(track.path)) track.Apply(seconds, *target, restPositions_);
  }
}

void Animation::OnEnable() {
  if (autoPlay_ && !playing_) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::OnUpdate() {
  if (!playing_) return;
  const Clip& clip = *playing_;
  const int run = run_;
  const double from = time_;
  time_ += FrameTime::Delta() * speed_;
  const bool finished = clip.EndsAt(time_, speed_ < 0);
  if (finished) time_ = speed_ < 0 ? 0 : clip.length;

  // The first update includes the starting moment, so an event at 0 is raised; later updates leave
  // it out, as the one before has covered it.
  const std::vector<const ClipEvent*> events = clip.EventsBetween(from, time_, std::exchange(justBegun_, false));
  Pose(clip, clip.Wrap(time_));
  for (const ClipEvent* event : events) {
    if (run_ == run) onEvent(event->name);
  }
  if (finished && run_ == run) {
    // Stops before the signal, so that a listener can start the next clip without having it
    // stopped here.
    Stop();
    onFinished(clip.name);
  }
}
