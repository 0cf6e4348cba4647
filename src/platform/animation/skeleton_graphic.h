// A jointed figure. Its bones are the nodes below it, and its animations are the clips of the Animation beside it.
// Several can play at once, one on each track; where two move the same bone, the higher track has its way.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/signal.h"
#include "platform/scene/component.h"

class Animation;

/// One run of an animation on a track.
struct TrackEntry {
  std::string animation;
  bool loop = false;
  /// Seconds from the animation's start; it runs on past the end.
  float trackTime = 0;
  /// Raised once, when an animation that does not loop reaches its end.
  Signal<> onComplete;
};

class SkeletonGraphic : public Component {
 public:
  /// Takes the place of what the track played. The entry lasts until it is replaced in turn. Throws
  /// std::invalid_argument for a name that no clip has.
  TrackEntry& SetAnimation(int track, std::string name, bool loop);
  /// Null for a track that has played nothing.
  TrackEntry* Current(int track) const;

  /// 0 freezes every track.
  float timeScale = 1;

 protected:
  void OnUpdate() override;

 private:
  struct Run {
    TrackEntry entry;
    bool completed = false;
  };

  void Advance(Run& run, Animation& clips) const;

  std::map<int, std::shared_ptr<Run>> tracks_;
};
