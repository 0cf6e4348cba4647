#include "platform/frame.h"

#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

void Frame::Step(float seconds) {
  FrameTime::Advance(seconds);
  Log::DeliverQueued();
  Http::Poll();
  Scene::RunStarts();
  Scene::RunUpdates();
  Scene::RunRoutines();
  Scene::RunLateUpdates();
  Scene::RunDestroys();
  StoredSettings::FlushNewChanges();
}
