// What the game relies on in a field of a design table. A row record names the rules of each field beside the field
// itself, in VisitFields(), and CheckSheet() (table_check.h) holds every row to them: when a table is baked, and again
// when one is read, so that a downloaded table with a fault is refused.
//   visit("targetCount", targetCount, TableRules::kPositive);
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

/// A text or a list with something in it.
struct NotEmpty {};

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
/// Each text is two whole numbers, neither negative, joined by '|': a cost and a reward.
struct CostAndReward {};

}  // namespace TableRules
