/*
 * Looks counts up with find, so that asking for an uncounted kind adds no entry and NRRHas stays
 * false.
 */
#include "round_engine/round/round_tally.h"

#include "core/run_state.h"

int RoundTally::GetNRR(const ItemKind& type) const {
  const auto entry = counts_.find(type);
  return entry != counts_.end() ? entry->second : 0;
}

void RoundTally::UpdateNRR(const ItemKind& type, const std::function<int(int)>& action) {
  counts_[type] = action(GetNRR(type));
}

PJSwapValue& PJSwapValue::I() { return RunState<PJSwapValue>(); }
