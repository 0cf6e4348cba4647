// Visiting, changing and querying lists, with a stated answer for empty input. Operations that change a list answer
// that same list. Maps are in map_helper.h and ordering is in sorting.h.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "core/helpers/string_helper.h"

namespace CollectionsHelper {

template <class Range>
using Item = std::ranges::range_value_t<Range>;

/// A sequence of the items that `Collection` holds, as opposed to one such item.
template <class Range, class Collection>
concept ItemsOf = std::ranges::input_range<Range> && !std::convertible_to<Range, Item<Collection>>;

bool IsEmpty(std::ranges::range auto&& src) { return std::ranges::begin(src) == std::ranges::end(src); }

bool Contains(const std::ranges::range auto& src, const auto& item) {
  return std::find(std::ranges::begin(src), std::ranges::end(src), item) != std::ranges::end(src);
}

auto& Foreach(std::ranges::range auto& src, auto action) {
  for (auto&& item : src) action(item);
  return src;
}

/// Stops after the first item for which the action answers false.
auto& BreakForeach(std::ranges::range auto& src, auto action) {
  for (auto&& item : src) {
    if (!action(item)) break;
  }
  return src;
}

/// Calls `action(index, item)` until it answers false. The action may append to the list, and what it appends is
/// visited too; that is why it is given a copy of each item.
template <std::ranges::random_access_range List>
List& BreakOperation(List& src, int step, auto action) {
  for (int index = 0; index < std::ssize(src); index += step) {
    if (Item<List> item = src[index]; !action(index, item)) break;
  }
  return src;
}

auto& BreakOperation(auto& src, auto action) { return BreakOperation(src, 1, action); }

auto& Operation(auto& src, int setp, auto action) {
  return BreakOperation(src, setp, [&](int index, auto& item) {
    action(index, item);
    return true;
  });
}

auto& Operation(auto& src, auto action) { return Operation(src, 1, action); }

/// Replaces each item by `action(index, item)`.
auto& Process(auto& src, auto action) {
  return Operation(src, [&](int index, auto& item) { src[index] = action(index, item); });
}

/// Both pops answer the default value for an empty list.
template <class List>
Item<List> PopHead(List& src) {
  if (src.empty()) return {};
  Item<List> head = std::move(src.front());
  src.erase(src.begin());
  return head;
}

template <class List>
Item<List> PopTail(List& src) {
  if (src.empty()) return {};
  Item<List> tail = std::move(src.back());
  src.pop_back();
  return tail;
}

/// Does nothing when an index is out of range.
void Swap(auto& l, int a, int b) {
  if (a != b && std::min(a, b) >= 0 && std::max(a, b) < std::ssize(l))
    std::iter_swap(std::begin(l) + a, std::begin(l) + b);
}

auto& CSReverse(auto& src) {
  std::reverse(std::begin(src), std::end(src));
  return src;
}

template <class Collection>
Collection& CSAdd(Collection& src, Item<Collection> add) {
  src.insert(src.end(), std::move(add));
  return src;
}

auto& CSAddRange(auto& src, const auto& other) {
  for (const auto& item : other) CSAdd(src, item);
  return src;
}

auto& CSRemoveAll(auto& src, auto predicate) {
  erase_if(src, predicate);
  return src;
}

/// Removes the first equal item.
template <class Collection>
Collection& CSRemove(Collection& src, const Item<Collection>& exc) {
  if (const auto found = std::find(src.begin(), src.end(), exc); found != src.end()) src.erase(found);
  return src;
}

/// A vector loses every item that occurs in `exc`; any other collection loses one for each occurrence.
template <class Collection, ItemsOf<Collection> Items>
Collection& CSRemove(Collection& src, const Items& exc) {
  if constexpr (std::same_as<Collection, std::vector<Item<Collection>>>) {
    CSRemoveAll(src, [&](const auto& item) { return Contains(exc, item); });
  } else {
    for (const auto& item : exc) CSRemove(src, item);
  }
  return src;
}

/// Removes the item if it is there and adds it if not.
template <class Collection>
Collection& Toggle(Collection& src, const Item<Collection>& v) {
  return Contains(src, v) ? CSRemove(src, v) : CSAdd(src, v);
}

template <class Collection, ItemsOf<Collection> Items>
Collection& Toggle(Collection& src, const Items& vs) {
  for (const auto& v : vs) Toggle(src, v);
  return src;
}

/// A copy of `count` items from `start` on. Running past the end throws, unless `canLt` allows fewer items.
template <std::ranges::random_access_range List>
std::vector<Item<List>> GetRange(const List& src, int start, int count, bool canLt = false) {
  const int length = static_cast<int>(std::ssize(src));
  const bool overruns = start >= 0 && (start >= length || count > length - start);
  if (start < 0 || count < 0 || (overruns && !canLt)) {
    throw std::out_of_range(StringHelper::Format("length:{0} start:{1} count:{2}", length, start, count));
  }
  const auto first = std::begin(src) + std::min(start, length);
  return std::vector<Item<List>>(first, overruns ? std::end(src) : first + count);
}

/// The items that pass `condition(index, item)`. An empty list gives nothing, rather than no items.
template <class List>
std::optional<std::vector<Item<List>>> FindAll(const List& src, auto condition) {
  if (IsEmpty(src)) return std::nullopt;
  std::vector<Item<List>> found;
  Operation(src, [&](int index, const auto& item) {
    if (condition(index, item)) found.push_back(item);
  });
  return found;
}

/// Groups the items by `getKey(index, item)`.
template <class List, class GetKey>
auto Gather(const List& src, GetKey getKey) {
  std::map<std::decay_t<std::invoke_result_t<GetKey, int, const Item<List>&>>, std::vector<Item<List>>> groups;
  Operation(src, [&](int index, const auto& item) { groups[getKey(index, item)].push_back(item); });
  return groups;
}

/// The best item, where `IsChange(pick, item)` says whether the item beats the pick so far.
template <class Range>
Item<Range> Max(const Range& src, auto IsChange) {
  if (IsEmpty(src)) return {};
  auto pick = std::begin(src);
  for (auto item = pick; item != std::end(src); ++item) {
    if (IsChange(*pick, *item)) pick = item;
  }
  return *pick;
}

/// The same by `IsChange(pick, index, item)`; -1 for an empty list.
int MaxIndex(const auto& src, auto IsChange) {
  int pick = IsEmpty(src) ? -1 : 0;
  for (int index = 0; index < std::ssize(src); ++index) {
    if (IsChange(src[pick], index, src[index])) pick = index;
  }
  return pick;
}

/// Whether two items have the same key.
template <class Range, class GetKey = std::identity>
bool HaveRepeat(const Range& src, GetKey action = {}) {
  std::vector<std::decay_t<std::invoke_result_t<GetKey, const Item<Range>&>>> seen;
  for (const auto& item : src) {
    auto key = action(item);
    if (Contains(seen, key)) return true;
    seen.push_back(std::move(key));
  }
  return false;
}

template <class Match = std::equal_to<>>
bool HasIntersect(const auto& a, const auto& b, Match match = {}) {
  return std::find_first_of(std::begin(a), std::end(a), std::begin(b), std::end(b), match) != std::end(a);
}

/// The distinct items of `a` that occur in `b`, in the order of `a`.
template <class Range, class Match = std::equal_to<>>
std::vector<Item<Range>> Intersect(const Range& a, const auto& b, Match match = {}) {
  std::vector<Item<Range>> common;
  for (const auto& item : a) {
    const auto matches = [&](const auto& other) { return match(item, other); };
    if (std::ranges::any_of(b, matches) && std::ranges::none_of(common, matches)) common.push_back(item);
  }
  return common;
}

/// The items of all the inner sequences in one list.
template <class Ranges>
std::vector<Item<Item<Ranges>>> Combine(const Ranges& src) {
  std::vector<Item<Item<Ranges>>> all;
  for (const auto& inner : src) all.insert(all.end(), std::begin(inner), std::end(inner));
  return all;
}

/// The columns of a list of rows. Rows that are too short are left out of a column.
template <class Rows>
auto TransposeList(const Rows& src) {
  std::vector<std::vector<Item<Item<Rows>>>> columns;
  for (const auto& row : src) {
    columns.resize(std::max(columns.size(), std::size(row)));
    for (std::size_t c = 0; c < std::size(row); ++c) columns[c].push_back(row[c]);
  }
  return columns;
}

/// The same, but rows that are too short give default values.
template <class Rows>
auto TransposeArray(const Rows& src) {
  using Column = std::vector<Item<Item<Rows>>>;
  std::vector<Column> columns;
  for (std::size_t r = 0; r < std::size(src); ++r) {
    columns.resize(std::max(columns.size(), std::size(src[r])), Column(std::size(src)));
    for (std::size_t c = 0; c < std::size(src[r]); ++c) columns[c][r] = src[r][c];
  }
  return columns;
}

/// The items joined with commas.
std::string ListToString(const auto& list, auto toString) {
  std::string text;
  for (const auto& item : list) text.append(toString(item)).push_back(',');
  if (!text.empty()) text.pop_back();
  return text;
}

std::string ListToString(const auto& list) {
  return ListToString(list, [](const auto& item) { return StringHelper::ToText(item); });
}

}  // namespace CollectionsHelper
