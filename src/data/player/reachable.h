// The values that play can give a saved field. A record names one beside a field in its list of fields,
//   visit("PlayerLevel", PlayerLevel, Reachable::Level{});
// and reading the record puts right a value that no play reaches (see data/store/stored_json.h). Each names the values
// that it allows with Holds(), and the one nearest to a value that it does not allow with Nearest().
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "defs/tools_item.h"

namespace Reachable {

/// A whole number from `least` to `most`, both included.
struct Between {
  std::int64_t least = 0;
  std::int64_t most = std::numeric_limits<std::int64_t>::max();

  template <std::integral T>
  bool Holds(T value) const {
    return least <= value && value <= most;
  }
  template <std::integral T>
  T Nearest(T value) const {
    return static_cast<T>(std::clamp<std::int64_t>(value, least, most));
  }
};

/// Counts kept in 32 bits: experience, rounds, points. Far beyond play, with room left for any one gain to be added.
inline constexpr Between kCount{0, 1'000'000'000};
/// Wealth and totals kept in 64 bits, bounded in the same way.
inline constexpr Between kAmount{0, 1'000'000'000'000'000};

/// `held` and `gain` added, stopping at the rule's bounds: how play adds to a field that has a rule, so that nothing it
/// writes is ever put right on the next read.
template <std::integral T>
T Added(const Between& rule, T held, std::int64_t gain) {
  const std::int64_t sum = gain > 0 && held > rule.most - gain    ? rule.most
                           : gain < 0 && held < rule.least - gain ? rule.least
                                                                  : held + gain;
  return rule.Nearest(sum);
}

/// One of a few values, such as a count of cards or a bet; any other is put right to `fallback`.
template <std::size_t Count>
struct OneOf {
  std::array<std::int64_t, Count> values;
  std::int64_t fallback;

  template <std::integral T>
  bool Holds(T value) const {
    return std::ranges::find(values, value) != values.end();
  }
  template <std::integral T>
  T Nearest(T) const {
    return static_cast<T>(fallback);
  }
};

/// An index into a list of `count` choices, such as the call speeds; one beyond them is put right to `fallback`.
struct Choice {
  std::int64_t count;
  std::int64_t fallback;

  template <std::integral T>
  bool Holds(T value) const {
    return 0 <= value && value < count;
  }
  template <std::integral T>
  T Nearest(T) const {
    return static_cast<T>(fallback);
  }
};

/// The counts of cards that play can be dealt, and the one that a new player starts with.
inline constexpr OneOf<4> kCardCounts{{1, 2, 4, 6}, 2};
/// The bets on a card that play offers, and -1 for none chosen yet.
inline constexpr OneOf<5> kBets{{-1, 1, 2, 3, 4}, -1};
/// Choices offered in the settings, and the ones that a new player starts with.
inline constexpr Choice kCallSpeeds{4, 2};
inline constexpr Choice kCountDowns{4, 1};

/// A collection each of whose elements the rule allows; put right, it keeps those that it allows.
template <class Rule>
struct Each {
  Rule rule;

  template <class Collection>
  bool Holds(const Collection& elements) const {
    return std::ranges::all_of(elements, [this](const auto& element) { return rule.Holds(element); });
  }
  template <class Collection>
  Collection Nearest(const Collection& elements) const {
    Collection kept;
    for (const auto& element : elements) {
      if (rule.Holds(element)) kept.insert(kept.end(), element);
    }
    return kept;
  }
};
template <class Rule>
Each(Rule) -> Each<Rule>;

/// A map each of whose values the rule allows; put right, each other value becomes the rule's nearest.
template <class Rule>
struct EachValue {
  Rule rule;

  template <class Map>
  bool Holds(const Map& map) const {
    return std::ranges::all_of(map, [this](const auto& entry) { return rule.Holds(entry.second); });
  }
  template <class Map>
  Map Nearest(Map map) const {
    for (auto& entry : map) {
      if (!rule.Holds(entry.second)) entry.second = rule.Nearest(entry.second);
    }
    return map;
  }
};
template <class Rule>
EachValue(Rule) -> EachValue<Rule>;

/// Counts by name, each held to an amount's bounds.
struct Counts {
  template <class Map>
  bool Holds(const Map& counts) const {
    return std::ranges::all_of(counts, [](const auto& entry) { return kAmount.Holds(entry.second); });
  }
  template <class Map>
  Map Nearest(Map counts) const {
    for (auto& entry : counts) entry.second = kAmount.Nearest(entry.second);
    return counts;
  }
};

/// A player level from which the level table leads on to the next one.
struct Level {
  static bool Holds(int level);
  static int Nearest(int level);
};

/// A record kept as JSON text inside another: "" or a JSON object. Setting it to "" loses what it held, which the
/// player is told.
struct ObjectText {
  static constexpr bool kIsProgress = true;
  static bool Holds(const std::string& text);
  static std::string Nearest(const std::string&) { return {}; }
};

/// Power stocks: each a count, and no kind twice.
struct Stocks {
  static bool Holds(const std::vector<ToolsItemOf<ItemType>>& stocks);
  /// The first entry of each kind, as the stocks are read, with its count held to a count's bounds.
  static std::vector<ToolsItemOf<ItemType>> Nearest(const std::vector<ToolsItemOf<ItemType>>& stocks);
};

}  // namespace Reachable
