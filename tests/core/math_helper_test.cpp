/*
 * Checks small numeric helpers on hand-worked values, including inputs at or beyond their limits.
 */
#include "core/helpers/math_helper.h"

#include <gtest/gtest.h>

namespace {

using namespace MathHelper;
using Doubles = std::vector<double>;

TEST(MathHelper, MeasuresProgress) {
  const Doubles marks{0, 10, 30};
  // Each stretch between marks counts for half, whatever its length: 20 is half way from 10 to 30,
  // so 0.5 + 0.25.
  for (const auto& [value, expected] : {std::pair{0, 0.0}, {5, 0.25}, {20, 0.75}, {40, 1.0}}) {
    EXPECT_DOUBLE_EQ(StepProgress(marks, value), expected);
  }
  // The surplus of 3 over 1 is cut off before averaging: (1 + 0.5) / 2.
  EXPECT_DOUBLE_EQ(Progress(Doubles{3, 0.5}, Doubles{1, 1}), 0.75);
  EXPECT_DOUBLE_EQ(DynamicProgress(Doubles{3, 0.5}, Doubles{1, 1}), 0.875);
  EXPECT_EQ(DynamicProgress(Doubles{1}, Doubles{1, 1}), 0);
}

TEST(MathHelper, WrapsDividesAndClamps) {
  EXPECT_EQ(PositiveCircle(-1, 5), 4);
  EXPECT_THROW(PositiveCircle(3, 0), std::invalid_argument);
  EXPECT_EQ(GetGCD(0, 6), 1);
  // The list form passes over the zero, while the pair above answers 1 when one side is zero.
  EXPECT_EQ(GetGCD(std::vector{12, 0, 18}, std::identity()), 6);
  EXPECT_EQ(Clamp(5, 1, 3), 3);
  EXPECT_EQ(GetRange(9, 2), CT::N(2, 9));
  EXPECT_EQ(LerpDouble(0, 10, 1.5), 10);
  // The middle argument is the control point: 2 * 0.25 * 10 + 0.25 * 4 = 6.
  EXPECT_EQ(BezierCurve(0, 10, 4, 0.5f), 6);
}

}  // namespace
