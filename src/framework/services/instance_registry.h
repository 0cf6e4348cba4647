// For components of which several copies can exist at once, such as top bars: it knows the newest copy of each class.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "core/lifetime.h"
#include "core/objects/single_object.h"

/// Copies are filed under the class that the caller names, not under their own.
class SingleInstanceManager : public SingleSysObj<SingleInstanceManager> {
 public:
  /// Makes `instance` the newest copy.
  template <class T>
  void AddInstance(T* instance) {
    Add(typeid(T), instance);
  }

  template <class T>
  void DestroyInstance(T* instance) {
    Remove(typeid(T), instance);
  }

  /// The newest copy. One that was destroyed without being taken off the list gives a dead handle.
  template <class T>
  Handle<T> GetInstance() const {
    return static_cast<T*>(Newest(typeid(T)));
  }

 private:
  void Add(std::type_index type, const Handle<Tracked>& instance);
  void Remove(std::type_index type, const Handle<Tracked>& instance);
  Tracked* Newest(std::type_index type) const;

  std::map<std::type_index, std::vector<Handle<Tracked>>> cacheInstance_;
};
