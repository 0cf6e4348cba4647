/*
 * Turns a stop on the strip into the symbols that a reel's cells show, with locked cells keeping
 * their lock's symbol.
 */
#include "casino/slots/engine/reel.h"

#include <stdexcept>

#include "core/helpers/random_helper.h"

namespace casino {

void MatchItem::SetPos(int reelIndex, int rowIndex) {
  ReelIndex = reelIndex;
  RowIndex = rowIndex;
}

bool MatchItem::PosIsSame(const MatchItem* other) const {
  return other && other->ReelIndex == ReelIndex && other->RowIndex == RowIndex;
}

Symbol Reel::RandomGetItem() const { return RandomHelper::RandomGet(ReelItems); }

void Reel::SpinReel(const LockMap& lockMap, int stopIndex) {
  const int length = static_cast<int>(ReelItems.size());
  // Leaves the cells as they were, and keeps the modulo below from dividing by zero.
  if (length == 0) return;
  StopIndex = stopIndex == kRandomStop ? RandomHelper::Random(0, length) : stopIndex;

  for (int row = 0; row < ResultCount(); ++row) {
    if (!ResultItems[row]) throw std::logic_error("a reel was spun before it had all its cells");
    // A lock map that is not empty needs an entry for this reel and row, or at() throws.
    const std::optional<Symbol> lock = lockMap.empty() ? std::nullopt : lockMap.at(Index).at(row);
    // With 5 symbols and stop 4, three rows show places 4, 0 and 1.
    ResultItems[row]->Id = lock.value_or(ReelItems.at((row + StopIndex) % length));
  }
}

}  // namespace casino
