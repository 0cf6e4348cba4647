#include "platform/frame.h"

#include "platform/animation/tween_player.h"
#include "platform/assets/loaded_stores.h"
#include "platform/device/files_writer.h"
#include "platform/device/stored_settings.h"
#include "platform/net/http.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/log.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "platform/ui/input/event_system.h"
#include "platform/ui/layout/auto_layout.h"

void Frame::Step(float seconds) {
  FrameTime::Advance(seconds);
  Log::DeliverQueued();
  Http::Poll();
  DiskWriter::Poll();
  Input::BeginFrame();
  EventSystem::Dispatch();
  Scene::RunStarts();
  Physics::ReportContacts();
  Scene::RunUpdates();
  Scene::RunRoutines();
  TweenPlayer::I().Advance();
  Scene::RunLateUpdates();
  // Again, so that a screen which appeared in this frame is not drawn before it has filled itself in.
  Scene::RunStarts();
  Scene::RunDestroys();
  LoadedStores::EndFrame();
  AutoLayout::RefreshAll();
  StoredSettings::FlushNewChanges();
}
