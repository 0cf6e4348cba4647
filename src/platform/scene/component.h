// A piece of behaviour or appearance on a node, and the steps of its life.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/lifetime.h"

class Node;
class Properties;
class Routine;
struct LayoutElement;

/// Names a started routine, so that it can be stopped. 0 names none.
using RoutineId = std::uint64_t;

/// Made by Node::Add(), by a layout or by cloning, and owned by its node. Whatever a step throws is logged, and the
/// frame goes on.
class Component : public Tracked {
 public:
  /// The node that carries this component. Not yet known inside the constructor.
  Handle<Node> Owner() const;
  /// The same without the cost of a handle, for the walks that visit every component in every frame.
  Node& OwnerNode() const { return *node_; }

  /// The node at `path` below the owner, or an empty handle.
  Handle<Node> Find(std::string_view path) const;
  /// The node at `path` below the owner. Throws an error naming the path when the layout has none.
  Handle<Node> Require(std::string_view path) const;
  /// The T on the node at `path` below the owner, or on the owner itself. Throws likewise. Defined in node.h.
  template <class T>
  Handle<T> Require(std::string_view path = {}) const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an active node, and so receiving updates.
  bool IsRunning() const { return running_; }
  bool HasStarted() const { return started_; }

  /// Takes the component off its node at once. Its memory lasts until the frame ends.
  void Remove();

  /// Runs the routine's first step now and the rest over frames. It ends silently when the node is switched off or the
  /// component destroyed; on an inactive node nothing runs and the answer is 0.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Lists the settings that a layout may give and that a clone takes over. An override calls its base first.
  virtual void Describe(Properties&) {}
  /// Reads one child element of this component's element in a layout. What it stores must be listed in Describe().
  virtual void ReadElement(const LayoutElement& element);

 protected:
  /// Once, as soon as the node is active; in a new tree every node and component exists by then, and parents wake
  /// first.
  virtual void OnAwake() {}
  virtual void OnEnable() {}
  /// Once, before the first update and never inside the call that made the component.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only on a component that woke. It and its node still count as alive here.
  virtual void OnDestroy() {}
  /// The window gained or lost the input focus.
  virtual void OnFocusChange(bool /*focused*/) {}
  /// The game is about to quit; nothing has been destroyed yet.
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class SceneState;

  /// Runs the steps that bring the component in line with its own switch and its node's.
  void Refresh();
  void RunStep(void (Component::*step)());

  Node* node_ = nullptr;
  std::unique_ptr<Component> (*makeAnother_)() = nullptr;
  std::size_t updateSlot_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasRoutines_ = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}
