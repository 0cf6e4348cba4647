// Counts of what was collected, by kind.
#pragma once

#include <functional>
#include <map>

#include "core/helpers/saturated.h"
#include "defs/tools_item.h"

class RoundTally {
 public:
  /// 0 for a kind that was never counted.
  int GetNRR(const ItemKind& type) const;
  bool NRRHas(const ItemKind& type) const { return counts_.contains(type); }
  /// Replaces a kind's count by what `action` makes of it.
  void UpdateNRR(const ItemKind& type, const std::function<int(int)>& action);
  void AddNRR(const ItemKind& type, int count) { counts_[type] = Saturated::Sum(counts_[type], count); }
  void ClearnNRR() { counts_.clear(); }

 private:
  std::map<ItemKind, int> counts_;
};

/// A tally that lasts for the whole run. Only the plain BingoEngine counts into it.
struct PJSwapValue : RoundTally {
  static PJSwapValue& I();

  int PlayLevel = 1;
};
