// The scene's bookkeeping, shared by the files of this folder and by nobody else.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

class SceneState {
 public:
  static SceneState& Current();

  SceneState();
  ~SceneState();

  Node& World() { return *world_; }
  std::uint32_t NextNodeId() { return ++lastNodeId_; }

  void Load(const Node& sceneTemplate);
  const std::string& Name() const { return name_; }
  void KeepAcrossLoads(const Handle<Node>& node) { kept_.push_back(node); }
  void Shutdown();

  void AddRunning(Component& component);
  void RemoveRunning(Component& component);
  void RunStarts();
  void RunUpdates() { RunOnStarted(&Component::OnUpdate); }
  void RunLateUpdates() { RunOnStarted(&Component::OnLateUpdate); }
  void AnnounceFocus(bool focused);
  void AnnounceQuit();

  RoutineId StartRoutine(Component& host, Routine routine);
  /// With `id` 0, stops all of the host's.
  void StopRoutines(const Component& host, RoutineId id);
  void RunRoutines();

  void DestroyAt(Node& node, double time) { doomed_.push_back({node, time}); }
  /// Keeps a destroyed object's memory until the frame ends, since its code may still be on the stack.
  void Bury(std::unique_ptr<Tracked> object) { buried_.push_back(std::move(object)); }
  void RunDestroys();

 private:
  struct RunningRoutine {
    RoutineId id;
    const Component* host;
    Routine routine;
    std::int64_t lastFrame = 0;
    bool ended = false;
  };

  struct DoomedNode {
    Handle<Node> node;
    double time;
  };

  void RunOnStarted(void (Component::*step)());
  void CompactRunning();
  void DestroyUnkept();
  static void Step(RunningRoutine& running);

  std::unique_ptr<Node> world_;
  std::string name_;
  std::vector<Handle<Node>> kept_;
  /// In the order they were enabled. One that stops leaves a null until the frame ends.
  std::vector<Component*> running_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<DoomedNode> doomed_;
  std::vector<std::unique_ptr<Tracked>> buried_;
  std::uint32_t lastNodeId_ = 0;
  RoutineId lastRoutineId_ = 0;
};
