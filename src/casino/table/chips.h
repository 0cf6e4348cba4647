// Shows an amount of money as stacks of chips. Only the heights tell: a stack does not show its denomination.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/node.h"

namespace casino {

/// One stack, of copies of its child "Chip". Layout: chipHeight, offsetX, maxCount.
class ChipColumnCtrl : public Component {
 public:
  void SetChipCount(int count);
  int MaxCount() const { return maxCount_; }

  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;

 private:
  float chipHeight_ = 6;
  /// The range from which each chip's sideways shift is drawn.
  Vec2 offsetX_;
  int maxCount_ = 10;
  /// From the bottom.
  std::vector<Handle<Node>> fichs_;
  int nowShowCount_ = 0;
};

/// A row of stacks, which are its children. What it is asked to show appears in the next frame.
class ChipsHeapCtrl : public Component {
 public:
  static constexpr std::array<std::int64_t, 7> columnStepValues{1, 5, 25, 50, 100, 500, 1000};

  /// How many denominations to use; more than there are stacks is ignored.
  void SetColumnCount(int count);
  /// The most that the stacks can show at their present denominations.
  std::int64_t GetMaxValue() const;

  void ShowValue(std::int64_t value);
  /// All stacks alike, from one chip at `min` to full at `max`.
  void ShowFixColumnValue(std::int64_t value, std::int64_t min, std::int64_t max);
  void ShowColumnDatas();

 protected:
  void OnStart() override;

 private:
  /// Scales the denominations by tens until they suit the amount.
  void FitDenominations(std::int64_t value);
  /// The chips of each denomination in use, from the largest.
  std::vector<int> CacultNoFixcolumn(std::int64_t value);
  void Show(std::vector<int> counts);

  std::vector<Handle<ChipColumnCtrl>> columnCtrls_;
  std::vector<std::int64_t> columnValues_;
  std::vector<int> columnFichCounts_;
};

}  // namespace casino
