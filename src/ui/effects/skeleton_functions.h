// Starts, loops and stops the animations of the skeleton on or below `src`. Without one every call does nothing.
// `trick` is the number of the track.
#pragma once

#include <concepts>
#include <string>

#include "platform/animation/skeleton_graphic.h"
#include "platform/scene/node.h"

namespace SkeletonAnimPCF {

using EntryAction = Callback<TrackEntry&>;

void PlaySkeletonAni(const Handle<Node>& src, const std::string& name, bool isLoop = true, int trick = 0);
/// Plays the animation named "animation". A template, since a plain bool would also take a name given as a literal.
template <std::same_as<bool> Flag = bool>
void PlaySkeletonAni(const Handle<Node>& src, Flag isLoop = true, int trick = 0) {
  PlaySkeletonAni(src, std::string("animation"), isLoop, trick);
}

// These two leave the skeleton frozen until its time scale is set.

void PlaySkeletonAni(const Handle<Node>& src, const std::string& name, const EntryAction& action, bool isLoop = true,
                     int trick = 0);
/// Plays once from the start, and then over and over from `loopStart` seconds. `action` is given each run.
void LoopPlaySkeletonAni(const Handle<Node>& src, const std::string& name, float loopStart,
                         const EntryAction& action = {}, int trick = 0);

/// Freezes the skeleton, where it is or at the start of track 0.
void FreezeSkeleton(const Handle<Node>& src, bool isReset);
template <std::same_as<bool> Flag = bool>
void StopSkeletonAni(const Handle<Node>& src, Flag isReset = false) {
  FreezeSkeleton(src, isReset);
}
/// Freezes it at the start of that animation, whatever `isReset` says.
void StopSkeletonAni(const Handle<Node>& src, const std::string& name, bool isReset = false);

}  // namespace SkeletonAnimPCF
