// Keeps objects for reuse, by text key.
#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/helpers/fun_helper.h"
#include "core/time/time_helper.h"

/// T refers to the object, as a Handle or a pointer does, and tests false when empty. The pool never destroys an
/// object: one that it lets go is handed to `onRelease`. What a listener throws goes to the exception sink.
template <class T>
class ObjectPool {
 public:
  using Listener = Callback<const std::string&, const T&>;
  using Creater = std::function<T()>;

  /// `capacity` is the most idle objects kept for one key.
  explicit ObjectPool(int capacity = std::numeric_limits<int>::max()) : capacity_(capacity) {}

  static ObjectPool AutoReleasePool(int capacity, std::int64_t autoReleaseInterval, int minCount) {
    return ObjectPool(capacity).SetAutoRelease(autoReleaseInterval, minCount);
  }

  ObjectPool& OnAccess(Listener onGet, Listener onPutBack, Listener onRelease = {}) {
    onGet_ = std::move(onGet);
    onPutBack_ = std::move(onPutBack);
    onRelease_ = std::move(onRelease);
    return *this;
  }

  /// An access that comes more than the interval (in milliseconds) after the last Get() halves the idle objects of
  /// every key, down to `minCount`.
  ObjectPool& SetAutoRelease(std::int64_t autoReleaseInterval, int minCount) {
    isAutoRelease_ = true;
    autoReleaseInterval_ = autoReleaseInterval;
    autoReleaseMinCount_ = std::max(minCount, 0);
    return *this;
  }

  /// The object that has been idle longest, or else a new one from `creater`.
  T Get(const std::string& key, const Creater& creater = {}) {
    ReleaseIfIdle();
    if (isAutoRelease_) lastGetTime_ = TimeHelper::NowMillisecond();
    Shelf& shelf = shelves_[key];
    const T object = !shelf.idle.empty() ? TakeOldest(shelf) : (creater ? creater() : T{});
    if (object && std::ranges::count(shelf.used, object) == 0) shelf.used.push_back(object);
    FunHelper::SafeInvoke(onGet_, key, object);
    return object;
  }
  T Get(const Creater& creater = {}) { return Get(kDefaultKey, creater); }

  /// Does nothing for an empty key.
  void PutBack(const std::string& key, T obj) {
    if (key.empty()) return;
    ReleaseIfIdle();
    Shelf& shelf = shelves_[key];
    std::erase(shelf.used, obj);
    const bool kept = std::ssize(shelf.idle) < capacity_;
    if (kept) shelf.idle.push_back(obj);
    FunHelper::SafeInvoke(onPutBack_, key, obj);
    if (!kept) FunHelper::SafeInvoke(onRelease_, key, obj);
  }
  void PutBack(T obj) { PutBack(kDefaultKey, std::move(obj)); }

  /// The objects handed out and not yet given back.
  std::vector<T> GetUsed(const std::string& key = kDefaultKey) const {
    return shelves_.contains(key) ? shelves_.at(key).used : std::vector<T>();
  }

 private:
  static constexpr const char* kDefaultKey = "default";

  struct Shelf {
    std::deque<T> idle;
    std::vector<T> used;
  };

  static T TakeOldest(Shelf& shelf) {
    T object = std::move(shelf.idle.front());
    shelf.idle.pop_front();
    return object;
  }

  void ReleaseIfIdle() {
    if (!isAutoRelease_ || TimeHelper::NowMillisecond() - lastGetTime_ <= autoReleaseInterval_) return;
    for (auto& [key, shelf] : shelves_) {
      const std::size_t keep = std::max(shelf.idle.size() / 2, autoReleaseMinCount_);
      while (shelf.idle.size() > keep) FunHelper::SafeInvoke(onRelease_, key, TakeOldest(shelf));
    }
  }

  int capacity_;
  std::map<std::string, Shelf> shelves_;
  bool isAutoRelease_ = false;
  std::size_t autoReleaseMinCount_ = 0;
  std::int64_t autoReleaseInterval_ = 0;
  std::int64_t lastGetTime_ = -1;
  Listener onGet_;
  Listener onPutBack_;
  Listener onRelease_;
};
