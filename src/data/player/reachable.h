// The values that play can give a saved field. A record names one beside a field in its list of fields,
//   visit("PlayerLevel", PlayerLevel, Reachable::Level{});
// and reading the record puts right a value that no play reaches (see data/store/stored_json.h). Each names the values
// that it allows with Holds(), and the one nearest to a value that it does not allow with Nearest().
#pragma once

#include <algorithm>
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
