/*
 * Checks tuples with lettered fields that can also be reached by a zero-based index. A longer
 * tuple can be used through a reference to a shorter one, and index access still reaches its
 * fields.
 */
#include "core/objects/tuple.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Tuple, KeepsAllItsFieldsWhenSeenAsAShorterOne) {
  auto triple = CT::N(7, "text", 1.5f);
  CTuple<int>& single = triple;
  single.Set(1, "other");
  // Setting an index past the end does nothing, while reading one below throws.
  single.Set(3, 0);
  EXPECT_EQ(single.A, 7);
  EXPECT_EQ(triple.B, "other");
  EXPECT_EQ(single.Get<float>(2), 1.5f);
  EXPECT_THAT([&] { single[3]; }, testing::ThrowsMessage<std::out_of_range>("this index max 2! but input 3"));
  EXPECT_THROW(single.Set(0, nullptr), std::bad_any_cast);

  std::string names;
  triple.VisitFields([&](std::string_view name, auto&) { names += name; });
  EXPECT_EQ(names, "ABC");
}

TEST(Tuple, ZipsSplitsAndUnboxes) {
  // The shorter lists are filled up with default values, so no element of the first is lost.
  EXPECT_THAT(CT::Concat(std::vector{1, 2}, std::vector{'x'}, std::vector<bool>()),
              ElementsAre(CT::N(1, 'x', false), CT::N(2, '\0', false)));
  const std::vector<std::any> loose{1, 2, 3};
  EXPECT_EQ(CT::Concat(loose, loose, loose, [](auto a, auto b, auto c) { return CT::N(a, b, c); }).size(), 3u);

  // Each result is taken apart again, its first field going to one list and its second to the
  // other.
  const auto lists = CT::Separation(std::vector{1, 2}, [](int n) { return ST::N(n * 2, n > 1); });
  EXPECT_THAT(lists.A, ElementsAre(2, 4));
  EXPECT_THAT(lists.B, ElementsAre(false, true));
  EXPECT_EQ(STuple<>::Create(1, 2).Get<int>(1), 2);

  // Surplus values are ignored, something that is not a list gives an empty result, and too few
  // values throw.
  EXPECT_EQ((CTuple<>::DeBox<int, int>(loose)), CT::N(1, 2));
  EXPECT_FALSE((CTuple<>::DeBox<int, int>(5)));
  EXPECT_THROW((CTuple<>::DeBox<int, int, int, int>(loose)), std::out_of_range);
}

}  // namespace
