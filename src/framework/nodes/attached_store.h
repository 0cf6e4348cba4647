// Where attached data is kept: one component on the host's node, with a map of values for each target node.
#pragma once

#include <unordered_map>

#include "core/objects/any_value.h"
#include "platform/scene/node.h"

/// A value of any type that remembers enough to read an enumeration as an int, and an int as an enumeration.
class AttachedValue {
 public:
  template <class T>
  explicit AttachedValue(T value) {
    if constexpr (kIsIntOrEnum<T>) asInt_ = static_cast<int>(value);
    value_ = ToAny(std::move(value));
  }

  /// Throws std::bad_any_cast for any other change of type.
  template <class T>
  T As() const {
    if constexpr (kIsIntOrEnum<T>) {
      if (asInt_) return static_cast<T>(*asInt_);
    }
    return FromAny<T>(value_);
  }

 private:
  template <class T>
  static constexpr bool kIsIntOrEnum = std::is_enum_v<T> || std::same_as<T, int>;

  std::any value_;
  std::optional<int> asInt_;
};

class DataContaner final : public Component {
 public:
  using Values = std::map<std::string, AttachedValue, std::less<>>;
  struct Entry {
    Handle<Node> target;
    Values values;
  };
  /// By node id, which unlike an address is never used again.
  using Entries = std::unordered_map<std::uint32_t, Entry>;

  /// What is attached through the host `obj`, or null. With `isForce` a host without the component is given one.
  static Entries* GetContaner(const Handle<Node>& obj, bool isForce);
  /// Forgets which hosts were looked up. No data is lost.
  static void ClearnCahce();
  static void LogInfo(const Handle<Node>& obj);

 protected:
  void OnDestroy() override;

 private:
  void PruneIfDue();

  Entries contaner_;
  int checkTimes_ = 0;
  int clearnTimes_ = 0;  ///< How many checks to let pass before the next pruning.
};
