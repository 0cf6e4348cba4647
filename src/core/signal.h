// A list of listeners that is safe to change, or to destroy, from inside one of them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"

template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> callback) { Insert({std::move(callback)}); }

  /// Adds a listener that leaves the list when `owner` is gone.
  void Add(Handle<const Tracked> owner, Callback<Args...> callback) {
    if (owner) Insert({std::move(callback), std::move(owner)});
  }

  /// Like Add(), but takes the place of the listener that `owner` set earlier under `key`.
  void Set(Handle<const Tracked> owner, std::string_view key, Callback<Args...> callback) {
    Remove(owner, key);
    if (owner) Insert({std::move(callback), std::move(owner), std::string(key)});
  }

  void Remove(const Callback<Args...>& callback) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->callback == callback; });
  }
  void Remove(const Handle<const Tracked>& owner, std::string_view key) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner && listener->key == key; });
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  /// Calls the listeners in the order they were added. One added meanwhile waits for the next call; one removed
  /// meanwhile is skipped.
  void operator()(Args... args) const {
    const std::vector<std::weak_ptr<Listener>> snapshot(listeners_.begin(), listeners_.end());
    for (const auto& entry : snapshot) {
      if (const auto listener = entry.lock(); listener && !listener->IsOrphan()) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    Handle<const Tracked> owner;
    std::string key;

    bool IsOrphan() const { return owner.WasSet() && !owner; }
  };

  void Insert(Listener listener) {
    std::erase_if(listeners_, [](const auto& other) { return other->IsOrphan(); });
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};
