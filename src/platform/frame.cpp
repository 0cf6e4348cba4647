#include "platform/frame.h"

#include "platform/scene/frame_time.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

void Frame::Step(float seconds) {
  FrameTime::Advance(seconds);
  Log::DeliverQueued();
  Scene::RunStarts();
  Scene::RunUpdates();
  Scene::RunRoutines();
  Scene::RunLateUpdates();
  Scene::RunDestroys();
}
