/*
 * Holds the grid, the pay table and the matchers, and runs a spin through them: the reels change
 * their cells in place, each matcher reads the grid and adds its wins, and a hook accepts the
 * result or has it all done again. Pay lines share the grid's cells, so they follow each spin
 * without being rebuilt. Locks last across spins until they are cleared.
 */
#include "casino/slots/engine/slots_engine.h"

#include <algorithm>
#include <stdexcept>

namespace casino {
namespace {

constexpr int kMostTries = 10;

}  // namespace

void SlotsPayLine::SetItems(const SlotsEngine& engine) {
  // The line keeps the cells it finds now. A cell put in the same place later does not reach it,
  // so the grid has to be filled first.
  for (int reel = 0; reel < std::ssize(Line); ++reel) Items.push_back(engine.GetItem(reel, Line[reel]));
}

SlotsEngine::SlotsEngine(const std::vector<int>& reels, const ReelCreater& reelCreater) {
  for (const int rows : reels) {
    const int index = static_cast<int>(reels_.size());
    // The lock map gets the same shape as the grid, because a reel looks up its locks by its own
    // index and row. A reel from `reelCreater` must therefore keep the index and row count it is
    // given.
    itemLockMap_.emplace_back(rows);
    reels_.push_back(reelCreater ? reelCreater(index, rows) : std::make_unique<Reel>(index, rows));
  }
}

bool SlotsEngine::Contains(int reel, int row) const {
  return reel >= 0 && reel < std::ssize(reels_) && row >= 0 && row < reels_[reel]->ResultCount();
}

void SlotsEngine::SetItem(int reel, int row, Cell cell) {
  if (!Contains(reel, row)) return;
  if (cell) cell->SetPos(reel, row);
  (*reels_[reel])[row] = std::move(cell);
}

Cell SlotsEngine::GetItem(int reel, int row) const { return Contains(reel, row) ? (*reels_[reel])[row] : nullptr; }

void SlotsEngine::AddPayLines(const std::vector<PayLineRef>& lines) {
  for (const PayLineRef& line : lines) {
    line->SetItems(*this);
    // A replacement keeps the old line's position, so the order in which lines are matched does
    // not change.
    const auto same = std::ranges::find(payLines_, line->Id, &SlotsPayLine::Id);
    (same == payLines_.end() ? payLines_.emplace_back() : *same) = line;
  }
}

void SlotsEngine::RemoveLines(const std::vector<int>& lineIds) {
  std::erase_if(payLines_, [&](const PayLineRef& line) { return std::ranges::count(lineIds, line->Id) > 0; });
}

void SlotsEngine::AddMatchTypes(const std::vector<MatchTypeRef>& matchTypes) {
  for (const MatchTypeRef& entry : matchTypes) {
    // emplace() never overwrites. When a key is refused, the entries before it in the list have
    // already been added.
    if (!matchTypes_.emplace(entry->Key(), entry).second) {
      throw std::invalid_argument("the pay table already has " + entry->Key());
    }
  }
}

MatchTypeRef SlotsEngine::TryGetMatchType(const std::string& key) const {
  const auto found = matchTypes_.find(key);
  return found == matchTypes_.end() ? nullptr : found->second;
}

void SlotsEngine::AddMatcher(std::shared_ptr<IMatcher> matcher) {
  if (!matcher) return;
  if (std::ranges::count(matchers_, matcher->Key(), &IMatcher::Key) > 0) {
    throw std::invalid_argument("there is already a matcher " + matcher->Key());
  }
  matchers_.push_back(std::move(matcher));
}

void SlotsEngine::RemoveMatcher(const std::string& key) {
  std::erase_if(matchers_, [&](const auto& matcher) { return matcher->Key() == key; });
}

void SlotsEngine::SetLockMap(bool, const std::vector<CellLock>& items) {
  if (items.empty()) {
    for (auto& reel : itemLockMap_) std::ranges::fill(reel, std::nullopt);
  }
  // Adds to the locks already set. Even a null symbol counts as a lock, and a place outside the
  // grid throws std::out_of_range.
  for (const auto& [reel, row, symbol] : items) itemLockMap_.at(reel).at(row) = symbol;
}

SpinResult SlotsEngine::Spin(const SpinInput& input) {
  SpinResult result;
  for (int tries = 0; tries < kMostTries; ++tries) {
    DoSpinReel(input);
    // Replaces the refused try's result whole. The loop stops before another spin, so the grid
    // still shows what the final result was computed from.
    result = CreateSpinResult(input);
    if (ResultEvaluate(input, result)) break;
  }
  // Runs once per call, after the last try, and may still change the result.
  OnSpinFinish(input, result);
  return result;
}

void SlotsEngine::DoSpinReel(const SpinInput&) {
  for (const auto& reel : reels_) reel->SpinReel(itemLockMap_, Reel::kRandomStop);
}

SpinResult SlotsEngine::CreateSpinResult(const SpinInput& input) {
  SpinResult result(input);
  // The order of adding matters: each matcher is handed the wins of those before it.
  for (const auto& matcher : matchers_) result.AddMatch(matcher->DoMatch(*this, result));
  return result;
}

std::string SlotsCoreTools::GetLineMatchKey(const Cells& run) {
  const auto plain = std::ranges::find_if(run, [](const Cell& cell) { return !cell->Id->IsWild; });
  // Wild, A, A gives "3_A", while three wilds are named after the first of them. An empty run
  // throws at at(0).
  return GetLineMatchKey(*(plain == run.end() ? run.at(0) : *plain)->Id, static_cast<int>(run.size()));
}

std::string SlotsCoreTools::GetLineMatchKey(const ReelItem& symbol, int count) {
  // LineMatchType builds its keys here too, which is what lets a run find its entry.
  return std::to_string(count) + '_' + symbol.GetStringKey();
}

}  // namespace casino
