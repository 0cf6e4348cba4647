// Short ways to make lists, and changed copies of them.
#pragma once

#include <array>

#include "core/helpers/collections_helper.h"

namespace CSCF {

template <class T, class... More>
std::vector<T> List(T first, More... more) {
  return {std::move(first), std::move(more)...};
}

template <class T, class... More>
std::array<T, 1 + sizeof...(More)> Array(T first, More... more) {
  return {std::move(first), std::move(more)...};
}

using CollectionsHelper::Combine;

}  // namespace CSCF

namespace ArrayHelper {

template <class Array>
Array CSClone(const Array& src) {
  return src;
}

/// A copy in which each item is `dothing(index, item)`.
template <class Array>
Array CSClone(Array src, auto dothing) {
  CollectionsHelper::Process(src, dothing);
  return src;
}

/// A copy without the items that match.
template <class T>
std::vector<T> RemoveAll(std::vector<T> src, auto match) {
  std::erase_if(src, match);
  return src;
}

/// A copy without the items that occur in `exc`.
template <class T>
std::vector<T> Remove(std::vector<T> src, const auto& exc) {
  CollectionsHelper::CSRemove(src, exc);
  return src;
}

}  // namespace ArrayHelper
