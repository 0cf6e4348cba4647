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
#include <optional>
#include <string>
#include <string_view>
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

/// A text that people read, such as a name: UTF-8 of at most `most` bytes, with no control character. Put right, it
/// keeps what is well formed and no control character, as far as whole characters fit.
struct Text {
  std::size_t most;

  bool Holds(const std::string& text) const;
  std::string Nearest(const std::string& text) const;
  bool Holds(const std::optional<std::string>& text) const { return !text || Holds(*text); }
  std::optional<std::string> Nearest(const std::optional<std::string>& text) const {
    return text ? std::optional(Nearest(*text)) : std::nullopt;
  }
};

/// An id or a code, such as a service gives a player or a store an order: at most `most` bytes, each a printable
/// ASCII character. Put right, it is `fallback`, or none where the field may hold none.
struct Code {
  static constexpr bool kIsFallback = true;
  std::size_t most;
  std::string_view fallback{};

  bool Holds(const std::string& code) const;
  std::string Nearest(const std::string&) const { return std::string(fallback); }
  bool Holds(const std::optional<std::string>& code) const { return !code || Holds(*code); }
  std::optional<std::string> Nearest(const std::optional<std::string>&) const { return std::nullopt; }
};

/// Far beyond the names and ids that services give, and small enough for any line that shows one.
inline constexpr std::size_t kMostNameBytes = 64;
inline constexpr std::size_t kMostCodeBytes = 128;
/// As long as an address may be.
inline constexpr std::size_t kMostEmailBytes = 254;

inline constexpr Text kName{kMostNameBytes};
inline constexpr Text kEmail{kMostEmailBytes};
inline constexpr Code kCode{kMostCodeBytes};
/// The player's id at the user service; a guest's until it answers.
inline constexpr Code kGameId{kMostCodeBytes, "guest"};

/// One of a few values, such as a count of cards or a bet; any other is put right to `fallback`.
template <std::size_t Count>
struct OneOf {
  static constexpr bool kIsFallback = true;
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
  static constexpr bool kIsFallback = true;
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
  static constexpr bool kIsFallback = requires { requires Rule::kIsFallback; };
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

/// Counts by name, each name a code and each count held to an amount's bounds. Put right, a count under any other
/// name is dropped.
struct Counts {
  template <class Map>
  bool Holds(const Map& counts) const {
    return std::ranges::all_of(
        counts, [](const auto& entry) { return kCode.Holds(entry.first) && kAmount.Holds(entry.second); });
  }
  template <class Map>
  Map Nearest(Map counts) const {
    std::erase_if(counts, [](const auto& entry) { return !kCode.Holds(entry.first); });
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
  static constexpr bool kIsFallback = true;
  /// Far beyond the some kilobytes that the quests write.
  static constexpr std::size_t kMostBytes = 256 << 10;
  static bool Holds(const std::string& text);
  static std::string Nearest(const std::string&) { return {}; }
};

/// The id that names the account's folder once a login is saved: a code that is a plain file name, or none.
struct AccountId {
  static constexpr bool kIsFallback = true;
  static bool Holds(const std::string& id);
  static std::string Nearest(const std::string&) { return {}; }
};

/// `value` as play stores it under the rule: itself where the rule allows it, and else what the rule puts it right to.
/// For a value from outside, such as a server's answer, which must not read as damage at the next start.
template <class Rule, class T>
T Within(const Rule& rule, T value) {
  return rule.Holds(value) ? value : rule.Nearest(value);
}

/// A VIP grade that the VIP table has, 0 being a new player's. While it cannot be read, any count.
struct VipGrade {
  static bool Holds(int grade);
  /// The highest grade that does not pass it, else the lowest.
  static int Nearest(int grade);
  static std::vector<int> Grades();
};

/// The code of a photo that the player chose for an avatar: the digest of its picture behind a mark.
struct PhotoCode {
  static bool Holds(const std::string& code);
};

/// An avatar code that play gives the profile: the built-in picture, or a photo's.
struct AvatarCode {
  static constexpr bool kIsFallback = true;
  static constexpr std::string_view kBuiltIn = "01";
  static bool Holds(const std::string& code);
  static std::string Nearest(const std::string&) { return std::string(kBuiltIn); }
};

/// Any element.
struct Anything {
  template <class T>
  static bool Holds(const T&) {
    return true;
  }
};

/// A list of which play keeps the newest `most` entries, each allowed by `Rule`, dropping the oldest as it adds one.
/// `most` is far beyond what a player gathers, so that only an edited or damaged list is put right.
template <class Rule = Anything>
struct Newest {
  std::size_t most;
  Rule rule{};

  template <class Collection>
  bool Holds(const Collection& elements) const {
    return elements.size() <= most &&
           std::ranges::all_of(elements, [this](const auto& element) { return rule.Holds(element); });
  }
  /// The newest `most` of the entries that `Rule` allows.
  template <class Collection>
  Collection Nearest(const Collection& elements) const {
    std::vector<typename Collection::value_type> allowed;
    for (const auto& element : elements) {
      if (rule.Holds(element)) allowed.push_back(element);
    }
    const std::size_t dropped = allowed.size() > most ? allowed.size() - most : 0;
    Collection kept;
    for (std::size_t index = dropped; index < allowed.size(); ++index) kept.insert(kept.end(), allowed[index]);
    return kept;
  }
  /// How play adds an entry: last, as the newest, and the oldest dropped beyond `most`. A list moves an entry that it
  /// holds already to the end; a set keeps it where it was.
  template <class Collection>
  void Add(Collection& elements, typename Collection::value_type element) const {
    if constexpr (requires { elements.DropOldest(most); }) {
      elements.insert(std::move(element));
      if (elements.size() > most) elements.DropOldest(elements.size() - most);
    } else {
      std::erase(elements, element);
      elements.push_back(std::move(element));
      if (elements.size() > most) elements.erase(elements.begin(), elements.end() - static_cast<std::ptrdiff_t>(most));
    }
  }
};

/// The photos that the profile offers besides the built-in avatar.
inline constexpr Newest<PhotoCode> kUploadedPhotos{9};
/// The store's ids of granted purchases, which keep a purchase that the store offers again from being granted twice.
inline constexpr Newest<Code> kGrantedOrders{10'000, kCode};

/// A profile's values that play never changes from their start: age and gender.
inline constexpr OneOf<1> kAgeUnset{{0}, 0};
inline constexpr OneOf<1> kGenderUnset{{1}, 1};
/// A guest's account, or one that a saved login of another service opened.
inline constexpr OneOf<2> kUserTypes{{1, 2}, 1};

/// Power stocks: each a count, and no kind twice.
struct Stocks {
  static bool Holds(const std::vector<ToolsItemOf<ItemType>>& stocks);
  /// The first entry of each kind, as the stocks are read, with its count held to a count's bounds.
  static std::vector<ToolsItemOf<ItemType>> Nearest(const std::vector<ToolsItemOf<ItemType>>& stocks);
};

}  // namespace Reachable
