/*
 * Checks random draws, shuffles, picks and splits of a sum. Each test seeds the generator first,
 * so its draws repeat from run to run. Where a single result would prove little, many draws are
 * made and their range, distinctness or share is checked.
 */
#include "core/helpers/random_helper.h"

#include <numeric>
#include <set>

#include <gmock/gmock.h>

namespace {

using namespace RandomHelper;
using testing::ElementsAre;

TEST(RandomHelper, ASeedRepeatsAShuffleThatLeavesTheFrontAlone) {
  const std::vector<int> ordered{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Seed(7);
  const auto shuffled = Confuse(std::vector(ordered), 3);
  // The same seed has to be set again, because the first shuffle has moved the generator on.
  Seed(7);
  EXPECT_EQ(Confuse(std::vector(ordered), 3), shuffled);
  EXPECT_NE(shuffled, ordered);
  EXPECT_THAT(std::span(shuffled).first(3), ElementsAre(0, 1, 2));
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(ordered));
}

TEST(RandomHelper, DrawsKeepToTheirRangesAndWeights) {
  Seed(1);
  std::set<int> numbers;
  std::array<int, 3> hits{};
  for (int i = 0; i < 4000; ++i) {
    numbers.insert(Random(-2, 3));
    ++hits[GetIndexByWeight(std::array{1, 0, 3}, std::identity())];
  }
  // Both bounds are left out: with -2 and 3 the draws run from -1 to 2.
  EXPECT_THAT(numbers, ElementsAre(-1, 0, 1, 2));
  // Weight 1 out of 4 should win about 1000 of 4000 draws; the spread is near 27, so 100 leaves
  // ample room.
  EXPECT_NEAR(hits[0], 1000, 100);
  EXPECT_EQ(hits[1], 0);
  EXPECT_THROW(GetByWeight(std::vector<int>(), std::identity()), std::out_of_range);
}

TEST(RandomHelper, PicksAreDistinct) {
  Seed(2);
  std::vector<int> items{1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 1000; ++i) {
    const auto picks = RandomGet(items, 5);
    ASSERT_EQ(std::set(picks.begin(), picks.end()).size(), 5u);
  }
  EXPECT_EQ(RandomGet(items, 6), items);
  // Passing true selects the form that removes the item it picks, so the item and the five left
  // over still add up to 21.
  const int taken = RandomGet(items, true);
  EXPECT_EQ(std::reduce(items.begin(), items.end(), taken), 21);
  EXPECT_THAT(*Create(3, 4, 6), testing::UnorderedElementsAre(4, 5, 6));
  // Four distinct numbers cannot come from 4, 5 and 6, so there is no result.
  EXPECT_FALSE(Create(4, 4, 6));
}

TEST(RandomHelper, AllocSplitsASumWithinItsBounds) {
  Seed(3);
  // Four parts between 2 and 5 can make 8 at the least and 20 at the most, so the loop covers each
  // sum that can be split.
  for (int sum = 8; sum <= 20; ++sum) {
    const auto parts = Alloc(sum, 4, 5, 2).value();
    EXPECT_THAT(parts, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(5))));
    EXPECT_EQ(std::reduce(parts.begin(), parts.end()), sum);
  }
  // Three parts of at most 3 reach 9, so 10 is refused.
  EXPECT_FALSE(Alloc(10, 3, 3));
  EXPECT_FALSE(Alloc(2, 3));
}

}  // namespace
