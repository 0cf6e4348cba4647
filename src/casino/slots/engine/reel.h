// One reel: a strip of symbols, and the column of cells that shows a stretch of it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "casino/slots/engine/reel_item.h"

namespace casino {

/// A cell of the grid. A spin changes its symbol in place, so whoever holds it always sees the latest spin.
struct MatchItem {
  MatchItem() = default;
  MatchItem(int reelIndex, int rowIndex, Symbol id = {})
      : Id(std::move(id)), ReelIndex(reelIndex), RowIndex(rowIndex) {}

  void SetPos(int reelIndex, int rowIndex);
  void SetId(Symbol id) { Id = std::move(id); }
  bool PosIsSame(const MatchItem* other) const;
  std::shared_ptr<MatchItem> MyClone() const { return std::make_shared<MatchItem>(*this); }

  Symbol Id;
  int ReelIndex = 0;
  int RowIndex = 0;
};

using Cell = std::shared_ptr<MatchItem>;
using Cells = std::vector<Cell>;

/// By reel and row: the symbol that a cell is locked to, if it is locked.
using LockMap = std::vector<std::vector<std::optional<Symbol>>>;

class Reel {
 public:
  static constexpr int kRandomStop = -1;

  Reel(int index, int count) : Index(index), ResultItems(count) {}
  virtual ~Reel() = default;

  int ResultCount() const { return static_cast<int>(ResultItems.size()); }
  virtual Cell& operator[](int row) { return ResultItems.at(row); }

  /// None when the strip is empty.
  virtual Symbol RandomGetItem() const;
  /// Shows the strip from `stopIndex` down, wrapping at its end. Every row must hold a cell.
  virtual void SpinReel(const LockMap& lockMap, int stopIndex);
  void SpinReel(int stopIndex) { SpinReel({}, stopIndex); }

  int Index;
  /// From the top. SlotsEngine::SetItem() puts the cells in.
  Cells ResultItems;
  /// The place on the strip that the top row shows.
  int StopIndex = 0;
  /// The strip.
  std::vector<Symbol> ReelItems;
  /// For the machine's own use.
  bool IsActive = true;
};

}  // namespace casino
