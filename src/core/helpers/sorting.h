// Ordering by comparisons that answer a negative number, zero or a positive one.
#pragma once

#include "core/helpers/collections_helper.h"

/// A comparison as an object, which the standard containers and algorithms accept as their "less".
template <class T>
class GenComparer {
 public:
  explicit GenComparer(std::function<int(const T&, const T&)> comparer) : comparer_(std::move(comparer)) {}

  int Compare(const T& x, const T& y) const { return comparer_(x, y); }
  bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

 private:
  std::function<int(const T&, const T&)> comparer_;
};

/// An equality test as an object. The hash is the item's own and does not follow the test.
template <class T>
class GenEqualityComparer {
 public:
  explicit GenEqualityComparer(std::function<bool(const T&, const T&)> comparer) : comparer_(std::move(comparer)) {}

  bool Equals(const T& x, const T& y) const { return comparer_(x, y); }
  std::size_t GetHashCode(const T& obj) const { return std::hash<T>()(obj); }
  bool operator()(const T& x, const T& y) const { return Equals(x, y); }

 private:
  std::function<bool(const T&, const T&)> comparer_;
};

namespace CSCF {

template <class T>
std::optional<GenComparer<T>> Compare(std::function<int(const T&, const T&)> comparer) {
  return comparer ? std::optional(GenComparer<T>(std::move(comparer))) : std::nullopt;
}

template <class T>
std::optional<GenEqualityComparer<T>> EqualityComparer(std::function<bool(const T&, const T&)> func) {
  return func ? std::optional(GenEqualityComparer<T>(std::move(func))) : std::nullopt;
}

}  // namespace CSCF

/// For lists that offer only indexes and a size.
namespace Sorts {

/// Moves the items that order before the one at `right` in front of it, and answers where that one ends up.
int Partition(auto& A, int left, int right, auto f) {
  int boundary = left;
  for (int j = left; j < right; ++j) {
    if (f(A[right], A[j]) > 0) std::swap(A[boundary++], A[j]);
  }
  std::swap(A[boundary], A[right]);
  return boundary;
}

/// Sorts from `left` to `right` inclusive.
void QuickSort(auto& A, int left, int right, auto f) {
  if (left >= right) return;
  const int pivot = Partition(A, left, right, f);
  QuickSort(A, left, pivot - 1, f);
  QuickSort(A, pivot + 1, right, f);
}

}  // namespace Sorts

namespace CollectionsHelper {

template <class List>
List& Sort(List& src, auto comparison) {
  if constexpr (std::ranges::random_access_range<List>) {
    // Merging stays within bounds even when a comparison contradicts itself, which std::sort does not.
    std::stable_sort(std::begin(src), std::end(src),
                     [&](const auto& x, const auto& y) { return comparison(x, y) < 0; });
  } else {
    Sorts::QuickSort(src, 0, static_cast<int>(src.size()) - 1, comparison);
  }
  return src;
}

/// A sorted copy in which equal items keep their order.
template <class Range>
std::vector<Item<Range>> OrderBy(const Range& src, auto comparison) {
  std::vector<Item<Range>> ordered(std::begin(src), std::end(src));
  Sort(ordered, comparison);
  return ordered;
}

}  // namespace CollectionsHelper
