/*
 * Turns a clip's direction into the sign of the speed handed to Animation::Play, and passes over
 * an empty handle.
 */
#include "framework/animation/clip_helpers.h"

#include <cmath>

namespace AnimationExtension {

void OrderPlay(const Handle<Animation>& animation, std::string_view clipName, float speed) {
  if (animation) animation->Play(clipName, std::abs(speed));
}

// A speed of 2 and one of -2 both play at -2.
void ReserverPlay(const Handle<Animation>& animation, std::string_view clipName, float speed) {
  if (animation) animation->Play(clipName, -std::abs(speed));
}

void MyStop(const Handle<Animation>& animation, std::string_view clipName, bool isRest) {
  if (!animation) return;
  if (isRest) {
    animation->Reset(clipName);
  } else {
    animation->Stop(clipName);
  }
}

}  // namespace AnimationExtension
