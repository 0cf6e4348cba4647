#include "support/scene_test.h"

#include <cmath>
#include <utility>

#include "core/run_state.h"
#include "platform/components.h"
#include "platform/device/files_writer.h"
#include "platform/frame.h"
#include "platform/layout/component_table.h"
#include "platform/layout/layout.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

SceneTest::SceneTest() { StartRun(); }

void SceneTest::StartRun() {
  Log::OnEntry().Add([this](const LogEntry& entry) {
    if (entry.kind != LogKind::Info) failures_.push_back(entry.text);
  });
  AddPlatformComponents(ComponentTable::Current());
}

SceneTest::~SceneTest() {
  Scene::Shutdown();
  EndRun();
  for (const std::string& failure : failures_) ADD_FAILURE() << "logged: " << failure;
}

void SceneTest::RestartRun() {
  Scene::Shutdown();
  EndRun();
  StartRun();
}

void SceneTest::StepFrames(int count) {
  // As the driver does, so that the disk's answers come at the same frames in every run, and the files are there after.
  for (int i = 0; i < count; ++i) {
    DiskWriter::WaitForAll();
    Frame::Step(kFrameSeconds);
  }
  DiskWriter::WaitForAll();
}

void SceneTest::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

Handle<Node> SceneTest::Build(std::string_view xml, Handle<Node> parent) {
  return BuildLayout(xml, "test.xml")->Clone(std::move(parent));
}

std::vector<std::string> SceneTest::TakeFailures() {
  // The disk's writer logs what it meets on its own thread.
  DiskWriter::WaitForAll();
  Log::DeliverQueued();
  return std::exchange(failures_, {});
}
