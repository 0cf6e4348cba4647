// Keeps objects in memory for a while: rank lists, other players' profiles.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "framework/services/service.h"

/// One entry is checked per frame, so an expired object is still served until its turn comes.
class CacheDataManager : public SingleObject<CacheDataManager> {
 public:
  /// The cache needs no setting up, so nothing ever sets this.
  static constexpr bool isInit = false;

  /// Keeps `obj` for `outTime` seconds; for ever when that is 0 or less. A key that is already cached takes the new
  /// object but keeps its first lifetime, which `isResetTime` starts again.
  void Cache(std::string_view key, std::any obj, double outTime, bool isResetTime = false);

  /// The cached object, or null when there is none or it is no T.
  template <class T>
  const T* Find(std::string_view key) {
    const CacheObject* entry = FindEntry(key);
    return entry ? std::any_cast<T>(&entry->obj) : nullptr;
  }

  template <class T>
  T GetCacheObj(std::string_view key, T defaultValue = {}) {
    const T* object = Find<T>(key);
    return object ? *object : defaultValue;
  }

  bool ExitsKey(std::string_view key) { return FindEntry(key) != nullptr; }
  /// Replaces a cached object by what `opration` makes of it.
  void Opration(std::string_view key, const std::function<std::any(const std::any&)>& opration);
  void RemoveBykey(std::string_view key);
  void Clearn() { cacheObjects_.clear(); }

 protected:
  void OnUpdate() override;

 private:
  struct CacheObject {
    std::string key;
    std::any obj;
    double outTime = 0;  ///< Seconds.
    DateTime addTime;
  };

  CacheObject* FindEntry(std::string_view key);

  std::vector<CacheObject> cacheObjects_;
  std::size_t nowCheckIndex_ = 0;
};
