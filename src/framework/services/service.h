// The base of long-lived services that need the frame's steps.
#pragma once

#include "core/run_state.h"
#include "platform/scene/scene.h"

/// The node "[GameManager]", which outlives scene loads and carries the services. It is made on first use.
Handle<Node> ServiceHost();

/// T derives from SingleObject<T>.
template <class T>
class SingleObject : public Component {
 public:
  /// The service: the first T in the scene, or else a new one on the service host, which has woken by the time this
  /// returns. A destroyed service is never replaced. It is still answered until the end of that frame, for the sake of
  /// other destruction steps; after that this throws.
  static T& I() {
    Slot& slot = RunState<Slot>();
    if (!slot.i) {
      if (slot.isDestroy) throw DeadHandleError(typeid(T*));
      const Handle<T> found = Scene::FindComponent<T>();
      slot.i = found ? found.Get() : ServiceHost()->Add<T>().Get();
    }
    return static_cast<T&>(*slot.i);
  }

  /// The service if I() has been asked for it and it is still alive; this never makes one.
  static Handle<T> Existing() { return static_cast<T*>(RunState<Slot>().i); }

  ~SingleObject() override {
    if (Slot& slot = RunState<Slot>(); slot.i == this) slot = {.i = nullptr, .isDestroy = true};
  }

 protected:
  void OnDestroy() override { RunState<Slot>().isDestroy = true; }

 private:
  struct Slot {
    SingleObject* i = nullptr;
    bool isDestroy = false;
  };
};
