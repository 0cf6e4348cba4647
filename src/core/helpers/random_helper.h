// The game's one random source, with every form of draw that it needs. Main thread only.
//
// Confuse and RandomGet are slightly biased. The odds of the cards were tuned on them, so they must not be replaced by
// std::shuffle or std::sample.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace RandomHelper {

/// Makes the draws that follow repeatable. Unless this is called, each run seeds itself from the wall clock.
void Seed(std::uint32_t seed);

/// From 0 to 1; rounding to a float can give 1 itself.
float randomValue();
/// From `min` up to but not including `max`, truncated toward zero.
int Random(int min, int max);
double Random(double min, double max);
float Random(float min, float max);

/// `c` distinct indexes below `count`, in the order drawn; all of them in order when `c` is not less than `count`.
std::vector<int> DistinctIndexes(int count, int c);
/// Splits `sum` into `c` parts from `min` to `max` (-1: no limit), or nothing when that cannot be done.
std::optional<std::vector<int>> Alloc(int sum, int c, int max = -1, int min = 1);
/// `c` distinct integers from `min` to `max` inclusive, or nothing when there are not so many.
std::optional<std::vector<int>> Create(int c, int min, int max);

/// Shuffles the items from index `s` on, in place.
template <std::ranges::random_access_range List>
List Confuse(List&& src, int s = 0) {
  const int count = static_cast<int>(std::ranges::size(src));
  const auto first = std::ranges::begin(src);
  for (int i = s; i < count; ++i) {
    if (const int j = Random(s, count); j != i) std::iter_swap(first + i, first + j);
  }
  return std::forward<List>(src);
}

/// An index drawn in proportion to the weights `gw(item)`; 0 for an empty list.
template <std::ranges::forward_range List, class Weight>
int GetIndexByWeight(const List& p, Weight gw) {
  if (std::ranges::empty(p)) return 0;
  float total = 0;
  for (const auto& item : p) total += static_cast<float>(gw(item));
  const float drawn = Random(0.f, total);
  float reached = 0;
  int index = 0;
  for (const auto& item : p) {
    reached += static_cast<float>(gw(item));
    if (reached >= drawn) return index;
    ++index;
  }
  return 0;
}

template <std::ranges::forward_range List, class Weight>
std::ranges::range_value_t<List> GetByWeight(const List& p, Weight gw) {
  if (std::ranges::empty(p)) throw std::out_of_range("nothing to draw from");
  return *std::next(std::ranges::begin(p), GetIndexByWeight(p, gw));
}

/// One item, or the default value when there is none.
template <std::ranges::sized_range List>
std::ranges::range_value_t<List> RandomGet(const List& src) {
  if (std::ranges::empty(src)) return {};
  return *std::next(std::ranges::begin(src), Random(0, static_cast<int>(std::ranges::size(src))));
}

/// One item, taken out of the list when `isDelete` is set.
template <std::ranges::sized_range List>
std::ranges::range_value_t<List> RandomGet(List& src, std::same_as<bool> auto isDelete) {
  if (!isDelete || src.empty()) return RandomGet(src);
  const auto position = std::next(src.begin(), Random(0, static_cast<int>(src.size())));
  std::ranges::range_value_t<List> item = std::move(*position);
  src.erase(position);
  return item;
}

/// `c` items from distinct positions.
template <std::ranges::random_access_range List>
std::vector<std::ranges::range_value_t<List>> RandomGet(const List& src, int c) {
  std::vector<std::ranges::range_value_t<List>> items;
  for (const int index : DistinctIndexes(static_cast<int>(std::ranges::size(src)), c)) {
    items.push_back(std::ranges::begin(src)[index]);
  }
  return items;
}

}  // namespace RandomHelper
