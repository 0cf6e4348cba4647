/*
 * Checks arithmetic that stops at the limits of an integer type instead of overflowing.
 */
#include "core/helpers/saturated.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(Saturated, SumsAndProductsStopAtTheTypesLimits) {
  EXPECT_EQ(Saturated::Sum(kMost - 1, 5), kMost);
  EXPECT_EQ(Saturated::Sum(kLeast + 1, -5), kLeast);
  EXPECT_EQ(Saturated::Sum(2, -5), -3);
  EXPECT_EQ(Saturated::Product(kMost / 2, 3), kMost);
  EXPECT_EQ(Saturated::Product(kMost / 2, -3), kLeast);
  // Naming the type makes both factors 64 bits wide before they are multiplied.
  EXPECT_EQ(Saturated::Product<std::int64_t>(-4, -5), 20);
}

TEST(Saturated, RoundingAFloatHoldsItToTheTypesLimits) {
  struct Case {
    double value;
    int rounded;
  };
  // The half in 2.5 goes to the even neighbour, values out of range or infinite go to the nearer
  // limit, and NaN, which has no nearer limit, becomes 0.
  for (const Case& c : {Case{2.5, 2}, Case{-0.6, -1}, Case{3e9, kMost}, Case{-3e9, kLeast}, Case{INFINITY, kMost},
                        Case{-INFINITY, kLeast}, Case{NAN, 0}}) {
    EXPECT_EQ(Saturated::Rounded<int>(c.value), c.rounded) << c.value;
  }
  // The 64-bit limit is about 9.22e18, so 1e19 has to be caught before it is converted.
  EXPECT_EQ(Saturated::Rounded<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
