/*
 * Turns an amount into chip counts and shows them by switching ready-made chip nodes on and off.
 * ShowValue() and ShowFixColumnValue() wait for the next frame, build a list of counts and pass it
 * to Show(), which stores it for ShowColumnDatas() to spread over the stacks. The denominations
 * keep their scale between calls, so FitDenominations() starts from where the last amount left
 * them.
 */
#include "casino/table/chips.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/helpers/random_helper.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"

namespace casino {
namespace {

constexpr std::int64_t kScaleStep = 10;
constexpr std::int64_t kLargestToScaleUp = std::numeric_limits<std::int64_t>::max() / kScaleStep;

}  // namespace

void ChipColumnCtrl::Describe(Properties& properties) {
  properties("chipHeight", chipHeight_);
  properties("offsetX", offsetX_);
  properties("maxCount", maxCount_);
}

// The closing SetChipCount() applies a count that was set before there were chips to switch.
void ChipColumnCtrl::OnStart() {
  for (int i = 0; i < maxCount_; ++i) {
    const Vec2 place{RandomHelper::Random(offsetX_.x, offsetX_.y), chipHeight_ * static_cast<float>(i)};
    fichs_.push_back(Util::CreateLocalObj(Require("Chip"), Owner(), place));
  }
  SetChipCount(nowShowCount_);
}

void ChipColumnCtrl::SetChipCount(int count) {
  nowShowCount_ = count;
  for (int i = 0; i < std::ssize(fichs_); ++i) fichs_[i]->SetActive(i < count);
}

void ChipsHeapCtrl::OnStart() {
  for (const Handle<Node>& child : Owner()->Children()) columnCtrls_.push_back(child->Require<ChipColumnCtrl>());
  if (columnValues_.empty()) SetColumnCount(Owner()->ChildCount());
  ShowColumnDatas();
}

// Starts again from unscaled denominations: 3 gives 1, 5 and 25. A refused count leaves the
// present ones in place.
void ChipsHeapCtrl::SetColumnCount(int count) {
  if (count < 1 || count > std::ssize(columnStepValues) || count > Owner()->ChildCount()) return;
  columnValues_.assign(columnStepValues.begin(), columnStepValues.begin() + count);
}

std::int64_t ChipsHeapCtrl::GetMaxValue() const {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < std::min(columnValues_.size(), columnCtrls_.size()); ++i) {
    sum += columnValues_[i] * columnCtrls_[i]->MaxCount();
  }
  return sum;
}

void ChipsHeapCtrl::ShowValue(std::int64_t value) {
  if (value >= 0) SchudleManger::I().NextFrame(Guard(this, [this, value] { Show(CacultNoFixcolumn(value)); }));
}

void ChipsHeapCtrl::ShowFixColumnValue(std::int64_t value, std::int64_t min, std::int64_t max) {
  // Subtracting as doubles avoids integer overflow. Halfway between `min` and `max`, a stack of at
  // most 10 gets lerp(1, 10, 0.5) = 5.5, cut to 5 chips.
  const double span = static_cast<double>(max) - static_cast<double>(min);
  const double reached = static_cast<double>(value) - static_cast<double>(min);
  const double share = span == 0 ? (value >= max ? 1 : 0) : std::clamp(reached / span, 0.0, 1.0);
  SchudleManger::I().NextFrame(Guard(this, [this, share] {
    std::vector<int> counts;
    for (const auto& column : columnCtrls_) counts.push_back(static_cast<int>(std::lerp(1, column->MaxCount(), share)));
    Show(std::move(counts));
  }));
}

void ChipsHeapCtrl::FitDenominations(std::int64_t value) {
  // The denominations are 1, 5, 25 and so on times one power of ten, so dividing is exact until
  // the first is 1.
  while (GetMaxValue() / kScaleStep >= value && columnValues_.front() != 1) {
    for (std::int64_t& denomination : columnValues_) denomination /= kScaleStep;
  }
  // With ten chips each of 1, 5 and 25 the most is 310, so 5000 scales twice, to 100, 500 and
  // 2500. The limit keeps both the products and the sum from overflowing.
  while (GetMaxValue() < value && std::max(GetMaxValue(), columnValues_.back()) <= kLargestToScaleUp) {
    for (std::int64_t& denomination : columnValues_) denomination *= kScaleStep;
  }
}

std::vector<int> ChipsHeapCtrl::CacultNoFixcolumn(std::int64_t value) {
  // Also ensures that there is a denomination for front() and back() to read in
  // FitDenominations().
  if (GetMaxValue() <= 0) return {};
  FitDenominations(value);

  std::vector<int> counts;
  // With 1, 5 and 25, an amount of 100 is four 25s with nothing over; one is changed, leaving
  // three 25s and five 5s.
  for (std::size_t place = columnValues_.size(); place-- > 0;) {
    const std::int64_t denomination = columnValues_[place];
    std::int64_t chips = value / denomination;
    // A round amount would be one lonely stack, so a chip of it is changed into smaller ones.
    if (place > 0 && chips > 0 && value % denomination < columnValues_[place - 1] / 2) --chips;
    value -= chips * denomination;
    // Skipping empty denominations leaves no gap in the row, so a stack's position does not tell
    // its denomination.
    if (chips > 0) counts.push_back(static_cast<int>(chips));
  }
  return counts;
}

void ChipsHeapCtrl::Show(std::vector<int> counts) {
  columnFichCounts_ = std::move(counts);
  ShowColumnDatas();
}

void ChipsHeapCtrl::ShowColumnDatas() {
  for (std::size_t i = 0; i < columnCtrls_.size(); ++i) {
    const bool isUsed = i < columnFichCounts_.size();
    columnCtrls_[i]->Owner()->SetActive(isUsed);
    if (isUsed) columnCtrls_[i]->SetChipCount(columnFichCounts_[i]);
  }
}

}  // namespace casino
