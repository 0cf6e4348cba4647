/*
 * Takes a component through the steps of its life. SetEnabled and Remove change a switch and call
 * Refresh, which compares the switches with what has already run and takes the steps that are due.
 * The steps go through RunStep, so one that throws does not keep the later ones from running.
 */
#include "platform/scene/component.h"

#include <algorithm>
#include <utility>

#include "core/type_name.h"
#include "platform/layout/layout_element.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_state.h"

Handle<Node> Component::Owner() const { return node_; }

Handle<Node> Component::Find(std::string_view path) const { return node_->Find(path); }

Handle<Node> Component::Require(std::string_view path) const { return node_->Require(path); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() {
  if (dying_) return;
  dying_ = true;
  // With `dying_` set this stops the routines and, if the component was running, calls OnDisable
  // ahead of OnDestroy.
  Refresh();
  if (awake_) RunStep(&Component::OnDestroy);
  MarkDead();

  auto& siblings = node_->components_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  // Ownership moves out before the slot is erased; erasing first would delete this object inside
  // its own method.
  SceneState::Current().Bury(std::move(*self));
  siblings.erase(self);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (dying_ || !node_->IsActive()) return 0;
  // Set before the start, because the routine's first step runs within it and may call
  // StopAllRoutines.
  hasRoutines_ = true;
  return SceneState::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  // 0 is kept out because StopAllRoutines passes it to stop them all.
  if (id != 0) SceneState::Current().StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) SceneState::Current().StopRoutines(*this, 0);
}

void Component::ReadElement(const LayoutElement& element) {
  element.Fail("<" + element.tag + "> does not belong here");
}

void Component::Refresh() {
  // Any step may flip the switches again, so they are read anew after each.
  const auto isOnStage = [this] { return node_->IsActive() && !dying_; };
  if (isOnStage() && !awake_) {
    awake_ = true;
    RunStep(&Component::OnAwake);
  }
  if (!isOnStage()) StopAllRoutines();

  const bool shouldRun = isOnStage() && enabled_;
  if (shouldRun == running_) return;
  // Changed before the step runs, so that a Refresh from inside OnEnable does not enable twice.
  running_ = shouldRun;
  Scene::MarkStructureChanged();
  if (running_) {
    SceneState::Current().AddRunning(*this);
    RunStep(&Component::OnEnable);
  } else {
    SceneState::Current().RemoveRunning(*this);
    RunStep(&Component::OnDisable);
  }
}

void Component::RunStep(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    Log::Caught(TypeName(typeid(*this)) + " on " + node_->Path());
  }
}
