/*
 * Keeps the lists behind a running scene: components to start and update, routines, timed
 * destructions and dead objects awaiting release. The steps walk these lists by index, because the
 * code they call may append to them. Stopping a component or routine during a frame only nulls its
 * slot or marks it; RunDestroys() removes such entries later, so it must not run inside another
 * walk.
 */
#include "platform/scene/scene_state.h"

#include <algorithm>
#include <utility>

#include "core/run_state.h"
#include "core/type_name.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/log.h"

SceneState& SceneState::Current() { return RunState<SceneState>(); }

SceneState::SceneState() : world_(new Node("")) {
  world_->isWorld_ = true;
  world_->active_ = true;
}

SceneState::~SceneState() { Shutdown(); }

void SceneState::Load(const Node& sceneTemplate) {
  // The copy comes first, so the template is read before any node is destroyed.
  const std::unique_ptr<Node> scene = sceneTemplate.CopyAsTemplate();
  DestroyUnkept();
  name_ = scene->Name();

  std::vector<Component*> components;
  for (const Handle<Node>& node : scene->Children()) world_->Adopt(node->Detach()).SpreadActive(components);
  for (Component* component : components) component->Refresh();
}

void SceneState::Shutdown() {
  // Kept nodes carry the services, which the others may still need as they go.
  DestroyUnkept();
  while (world_->ChildCount() > 0) world_->Child(world_->ChildCount() - 1)->Destroy();
  // Frees the coroutine frames, with the locals they hold, before RunDestroys() releases the
  // buried objects.
  routines_.clear();
  RunDestroys();
}

void SceneState::DestroyUnkept() {
  for (const Handle<Node>& node : world_->Children()) {
    if (node && std::ranges::find(kept_, node) == kept_.end()) node->Destroy();
  }
}

void SceneState::AddRunning(Component& component) {
  // The slot lets RemoveRunning() clear the entry without a search. It must match the index until
  // CompactRunning() renumbers.
  component.updateSlot_ = running_.size();
  running_.push_back(&component);
  if (!component.started_) unstarted_.emplace_back(component);
}

void SceneState::RemoveRunning(Component& component) { running_[component.updateSlot_] = nullptr; }

void SceneState::RunStarts() {
  // The list grows while it is walked: what a start creates starts in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* const component = unstarted_[i].Get();
    // A component switched off and on before its start is listed twice; started_ lets only the
    // first entry through. One that is off now is dropped, and AddRunning() lists it again later.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    component->RunStep(&Component::OnStart);
  }
  unstarted_.clear();
}

void SceneState::RunOnStarted(void (Component::*step)()) {
  // One that is switched off and on again moves past `count`, and so does not run twice.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (Component* const component = running_[i]; component && component->started_) component->RunStep(step);
  }
}

void SceneState::AnnounceFocus(bool focused) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]) Log::Protect("a change of focus", [&] { running_[i]->OnFocusChange(focused); });
  }
}

void SceneState::AnnounceQuit() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]) running_[i]->RunStep(&Component::OnQuit);
  }
}

RoutineId SceneState::StartRoutine(Component& host, Routine routine) {
  // Counting up first makes the first id 1, which leaves 0 free to mean all routines in
  // StopRoutines().
  const RoutineId id = ++lastRoutineId_;
  routines_.emplace_back(new RunningRoutine{id, &host, std::move(routine)});
  // The first step runs within this call. It also records the frame, so RunRoutines() does not
  // step the routine again in the same one.
  Step(*routines_.back());
  return id;
}

void SceneState::StopRoutines(const Component& host, RoutineId id) {
  // Only marked: the routine may be the very one that is running.
  for (const auto& running : routines_) {
    if (running->host == &host && (id == 0 || running->id == id)) running->ended = true;
  }
}

void SceneState::RunRoutines() {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    // The reference survives growth of the list, since each routine is held by its own pointer.
    RunningRoutine& running = *routines_[i];
    if (!running.ended && running.lastFrame != FrameTime::Count()) Step(running);
  }
}

void SceneState::Step(RunningRoutine& running) {
  running.lastFrame = FrameTime::Count();
  try {
    if (!running.routine.Step()) running.ended = true;
  } catch (...) {
    running.ended = true;
    Log::Caught("a routine of " + TypeName(typeid(*running.host)));
  }
}

void SceneState::RunDestroys() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    // Taken as a copy, because Destroy() can lead to new entries that move the list's storage.
    if (const DoomedNode doomed = doomed_[i]; doomed.node && doomed.time <= FrameTime::Now()) doomed.node->Destroy();
  }
  std::erase_if(doomed_, [](const DoomedNode& doomed) { return !doomed.node; });
  std::erase_if(routines_, [](const auto& running) { return running->ended; });
  CompactRunning();
  // Freeing one object may bury another.
  while (!buried_.empty()) std::exchange(buried_, {}).clear();
}

void SceneState::CompactRunning() {
  // Entries are only appended between calls, so if no null was found, each slot number still
  // holds.
  if (std::erase(running_, nullptr) == 0) return;
  for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->updateSlot_ = i;
}
