// Playing a node's clips forward and backward, as dialogs do to open and close.
#pragma once

#include <concepts>
#include <string_view>

#include "platform/animation/animation.h"

/// An empty name stands for the default clip. A missing component or clip does nothing.
namespace AnimationExtension {

/// Forward from the start, whatever the sign of `speed`.
void OrderPlay(const Handle<Animation>& animation, std::string_view clipName = {}, float speed = 1);
/// Backward from the end.
void ReserverPlay(const Handle<Animation>& animation, std::string_view clipName = {}, float speed = 1);
/// Stops the clip, or without a name all of them. With `isRest` the node takes the pose of the clip's first frame.
void MyStop(const Handle<Animation>& animation, std::string_view clipName = {}, bool isRest = false);
// A template, since a plain bool parameter would also take a clip's name given as a literal.
void MyStop(const Handle<Animation>& animation, std::same_as<bool> auto isRest) { MyStop(animation, {}, isRest); }

}  // namespace AnimationExtension
