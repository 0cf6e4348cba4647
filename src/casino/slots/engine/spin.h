// What goes into a spin, and what comes out of it.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "casino/slots/engine/reel.h"

namespace casino {

enum class SlotSpinType { Other, Cost, Free };

struct SpinInput {
  SlotSpinType SpinType = SlotSpinType::Cost;
  std::int64_t BetCount = 0;
  bool IsReSpin = false;
  bool IsAuto = false;
};

using ISpinInput = SpinInput;

/// One entry of the pay table. What a pay-out multiplies is up to the machine.
class IMatchType {
 public:
  virtual ~IMatchType() = default;
  virtual std::string Key() const = 0;
  virtual double PayOut() const = 0;
};
using MatchTypeRef = std::shared_ptr<const IMatchType>;

/// One win.
struct IMatchResult {
  virtual ~IMatchResult() = default;

  std::string Key;
  /// Null for a win that the pay table did not price.
  MatchTypeRef MatchType;
  double PayOut = 0;
  /// The engine's own cells, which the next spin changes.
  Cells Items;
};
using MatchResults = std::vector<std::shared_ptr<const IMatchResult>>;

class SpinResult {
 public:
  explicit SpinResult(const casino::SpinInput& input = {}) : SpinInput(input) {}

  void AddMatch(std::shared_ptr<const IMatchResult> match);
  void AddMatch(const MatchResults& matches);

  /// Attaches a machine's own data; an empty key is ignored.
  void AddData(const std::string& key, std::any data);
  /// Throws std::bad_any_cast when the stored value is no T.
  template <class T>
  T GetData(const std::string& key, T fallback = {}) const {
    const auto found = otherDatas_.find(key);
    if (found == otherDatas_.end()) return fallback;
    return found->second.has_value() ? std::any_cast<T>(found->second) : T{};
  }
  bool HaskKey(const std::string& key) const { return otherDatas_.contains(key); }

  void Clearn() { *this = SpinResult(SpinInput); }

  casino::SpinInput SpinInput;
  MatchResults AllMatch;
  double PayOutSum = 0;

 private:
  std::map<std::string, std::any> otherDatas_;
};

}  // namespace casino
