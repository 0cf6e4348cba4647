// A small entity-component registry for plain objects, outside the scene: an actor has one component of each type,
// which a manager makes, starts and updates.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/helpers/fun_helper.h"

class IComponent {
 public:
  virtual ~IComponent() = default;
  virtual void Awake() = 0;
  virtual void OnDestroy() = 0;
};

class IStart {
 public:
  virtual ~IStart() = default;
  virtual void Start() = 0;
};

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void Update() = 0;
};

/// A component type as a value, so that it can pass through virtual functions.
struct ComponentKind {
  template <class T>
  static ComponentKind Of() {
    const auto make = []() -> std::shared_ptr<IComponent> {
      if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
      return nullptr;
    };
    return {typeid(T), [](const IComponent& component) { return dynamic_cast<const T*>(&component) != nullptr; }, make};
  }

  const std::type_info& type;
  bool (*matches)(const IComponent&);
  std::shared_ptr<IComponent> (*make)();
};

/// An actor that implements this makes its own components.
class IComponentCreater {
 public:
  virtual ~IComponentCreater() = default;
  virtual std::shared_ptr<IComponent> CreateComponent(const ComponentKind& kind) = 0;
};

class IActor {
 public:
  virtual ~IActor() = default;

  template <class T>
  T* AddComponent() {
    return dynamic_cast<T*>(AddComponent(ComponentKind::Of<T>()));
  }
  template <class T>
  T* GetComponent() {
    return dynamic_cast<T*>(GetComponent(ComponentKind::Of<T>()));
  }
  template <class T>
  bool RemoveComponent() {
    return RemoveComponent(ComponentKind::Of<T>());
  }

  virtual IComponent* AddComponent(const ComponentKind& kind) = 0;
  virtual IComponent* GetComponent(const ComponentKind& kind) = 0;
  virtual bool RemoveComponent(const ComponentKind& kind) = 0;
  virtual void RemoveAllCompoent() = 0;
};

class ICompentManager {
 public:
  virtual ~ICompentManager() = default;

  /// Answers the component that is already there, if there is one.
  virtual IComponent* AddComponent(IActor* actor, const ComponentKind& kind) = 0;
  virtual IComponent* GetComponent(IActor* actor, const ComponentKind& kind) = 0;
  /// Always answers true.
  virtual bool RemoveComponent(IActor* actor, const ComponentKind& kind) = 0;
  /// Without calling OnDestroy(). An actor must call this before it is destroyed.
  virtual void RemoveAllCompoent(IActor* actor) = 0;
  /// Starts the new components, then updates all. What they throw goes to `onException`, or is dropped.
  virtual void ExeUpdate(const ExceptionHandler& onException) = 0;
};

class CompentManager : public ICompentManager {
 public:
  IComponent* AddComponent(IActor* actor, const ComponentKind& kind) override;
  IComponent* GetComponent(IActor* actor, const ComponentKind& kind) override;
  bool RemoveComponent(IActor* actor, const ComponentKind& kind) override;
  void RemoveAllCompoent(IActor* actor) override;
  void ExeUpdate(const ExceptionHandler& onException) override;

 private:
  void Retire(const std::shared_ptr<IComponent>& component);

  std::map<IActor*, std::vector<std::shared_ptr<IComponent>>> allCompents_;
  std::vector<std::shared_ptr<IUpdate>> updateCompents_;
  std::deque<std::shared_ptr<IStart>> startCompents_;
};

/// An actor that leaves everything to its manager.
class ActorBase : public IActor {
 public:
  using IActor::AddComponent;
  using IActor::GetComponent;
  using IActor::RemoveComponent;

  /// May be null.
  virtual ICompentManager* CompentManager() = 0;

  IComponent* AddComponent(const ComponentKind& kind) override;
  IComponent* GetComponent(const ComponentKind& kind) override;
  bool RemoveComponent(const ComponentKind& kind) override;
  void RemoveAllCompoent() override;
};

/// A component that knows its actor, from before Awake() until it is removed.
class ComponentBase : public IComponent {
 public:
  IActor* Actor() const { return actor_; }

  void Awake() override {}
  void OnDestroy() override {}

 private:
  friend class CompentManager;

  void SetActor(IActor* actor) { actor_ = actor; }
  void ClearnActor() { actor_ = nullptr; }

  IActor* actor_ = nullptr;
};
