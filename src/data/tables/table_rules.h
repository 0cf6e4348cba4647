// What the game relies on in a field of a design table. A row record names the rules of each field beside the field
// itself, in VisitFields(), and CheckSheet() (table_check.h) holds every row to them: when a table is baked, and again
// when one is read, so that a downloaded table with a fault is refused. Most rules hold in each row; those at the end
// hold for the sheet as a whole, where the game looks rows up or counts them, so that a table that lacks a row the game
// needs is refused too.
//   visit("targetCount", targetCount, TableRules::kPositive, TableRules::kMostGain);
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace TableRules {

/// A number no less than `least`.
struct AtLeast {
  double least = 0;
};
/// For rewards, counts and prices.
inline constexpr AtLeast kNotNegative{0};
/// For what is divided by or counted down, and for whole numbers that count from 1.
inline constexpr AtLeast kPositive{1};

/// A number no more than `most`. Every gain, price and count has one, far beyond what design gives, so that no sum
/// that the game makes of them in a round, or adds to what the player holds, overflows.
struct AtMost {
  double most = 0;
};
/// A reward, price, target or count of one row. A round adds up a few hundred gains at most, each times a bet of 4 at
/// most, which stays far within 32 bits.
inline constexpr AtMost kMostGain{1'000'000};
/// A count that a gain is multiplied by, such as the experience of one experience item.
inline constexpr AtMost kMostFactor{1'000};
/// A prize of a gift box, which the experience of an item may multiply.
inline constexpr AtMost kMostPrize{100'000};
/// Pieces of one puzzle. They size the saved progress.
inline constexpr AtMost kMostPieces{100};
/// Experience or points to reach a grade, below the ceiling of what a save may hold (1,000,000,000), so that it can be
/// reached.
inline constexpr AtMost kMostNeed{100'000'000};

/// A text or a list with something in it.
struct NotEmpty {};

/// Named in every row. For a field that the game keys what it saves by, where the default of a field left out would
/// stand for another row, or for none.
struct Present {};

/// One of `values`: texts, or values of an enumeration.
template <class T, std::size_t Count>
struct OneOf {
  std::array<T, Count> values;
};
template <class T, std::size_t Count>
OneOf(std::array<T, Count>) -> OneOf<T, Count>;

/// A text that names a value of the enumeration, or a number that is one.
template <class Enum>
struct NameOf {};

/// The rows count in it, from `first` with no gap and in order: row n holds first + n - 1.
struct Numbered {
  int first = 1;
};
/// No two rows hold the same.
struct Unique {};
/// More than in the row before.
struct Rises {};
/// No less than in the row before.
struct NeverFalls {};
/// One more than the field `previous` of the row before; `first` in the first row. Ranges thus join with no gap.
struct FollowsOn {
  std::string_view previous;
  int first = 1;
};
/// No less than the field `other` of the same row.
struct NotBelow {
  std::string_view other;
};
/// A value that the field `field` holds in some row of the sheet `sheet` of the table `table`. A table that is missing
/// is a fault of its own, and not this rule's.
struct In {
  std::string_view table;
  std::string_view sheet;
  std::string_view field;
};
/// Each text is two whole numbers, neither negative nor above kMostGain, joined by '|': a cost and a reward.
struct CostAndReward {};

// Rules of the sheet as a whole.

/// Each of `values` is held by some row: the game looks every one of them up.
template <class T, std::size_t Count>
struct EachOf {
  std::array<T, Count> values;
};
template <class T, std::size_t Count>
EachOf(std::array<T, Count>) -> EachOf<T, Count>;

/// The last row holds at least `least`: the rows reach as far as the game may look.
struct ReachesTo {
  double least = 0;
};

/// In a row whose field `kind` holds `value`, the number of the other rows whose `kind` is another and whose `group`
/// is the same as this row's: the game counts them, and the row says how many it counts. Every group has such a row.
struct CountOfOthers {
  std::string_view kind;
  int value = 0;
  std::string_view group;
};

/// Every value that the field `field` holds in the sheet `sheet` of the table `table` is held by some row here: that
/// table names rows of this one. A table that is missing is a fault of its own, and not this rule's.
struct Covers {
  std::string_view table;
  std::string_view sheet;
  std::string_view field;
};

}  // namespace TableRules
