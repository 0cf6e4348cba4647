// A set that keeps its elements in the order in which they were first added, so that the oldest can be dropped, and
// that answers whether it holds one in constant time. It reads and writes as a list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

template <class T>
class OrderedSet {
 public:
  using value_type = T;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  const_iterator begin() const { return elements_.begin(); }
  const_iterator end() const { return elements_.end(); }
  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  bool contains(const T& element) const { return index_.contains(element); }

  /// Adds the element last, unless it is already there.
  bool insert(T element) {
    if (!index_.insert(element).second) return false;
    elements_.push_back(std::move(element));
    return true;
  }
  /// As a list is filled; `where` is ignored, as a set ignores its hint.
  const_iterator insert(const_iterator /*where*/, T element) {
    insert(std::move(element));
    return end();
  }

  /// Drops the `count` elements that were added first.
  void DropOldest(std::size_t count) {
    count = std::min(count, elements_.size());
    for (std::size_t index = 0; index < count; ++index) index_.erase(elements_[index]);
    elements_.erase(elements_.begin(), elements_.begin() + static_cast<std::ptrdiff_t>(count));
  }

  void clear() {
    elements_.clear();
    index_.clear();
  }

  bool operator==(const OrderedSet& other) const { return elements_ == other.elements_; }

 private:
  std::vector<T> elements_;
  std::unordered_set<T> index_;
};
