// Weak references to objects that can be destroyed while others still point at them: nodes, components, round engines.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

/// Thrown when an empty or dead Handle is used.
class DeadHandleError : public std::logic_error {
 public:
  explicit DeadHandleError(const std::type_info& target);
};

/// Base of everything that a Handle can point at and that can own a guarded callback.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDead(); }

  /// False from the end of the object's destruction hooks on, although its memory may last until the frame ends.
  bool IsAlive() const { return *alive_; }

 protected:
  void MarkDead() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A weak reference. It tests false once its target is destroyed, and `->` or `*` on such a handle throws.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other)
      : target_(other.Get()), alive_(other.alive_) {}

  explicit operator bool() const { return alive_ && *alive_; }
  /// The target, or null when there is none any more.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw DeadHandleError(typeid(T*));
    return *target_;
  }

  /// The target as another class, or an empty handle when it is not one.
  template <class Other>
  Handle<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  /// Whether this handle was ever given a target, alive or not.
  bool WasSet() const { return alive_ != nullptr; }

  /// Dead handles equal each other and the empty one.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  template <class Other>
  friend class Handle;

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

template <class T>
Handle(T*) -> Handle<T>;
