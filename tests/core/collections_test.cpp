/*
 * Pins down how the collection helpers treat edge cases: empty lists, indexes out of range,
 * repeats, rows of unequal length, absent keys and values of another type. Several tests reuse one
 * container, so the order of their lines matters.
 */
#include <deque>

#include <gmock/gmock.h>

#include "core/helpers/array_helper.h"
#include "core/helpers/map_helper.h"
#include "core/helpers/sorting.h"

namespace {

namespace ch = CollectionsHelper;
using testing::ElementsAre;
using Ints = std::vector<int>;

TEST(Collections, OperationVisitsWhatItAppends) {
  // Visits 0 and 1 each append a word, and the appended ones are visited too. Growth may move the
  // vector's storage, yet the word being visited must stay readable.
  std::vector<std::string> words{"a word too long to be stored inline"};
  ch::Operation(words, [&](int index, const std::string& word) {
    if (index < 2) words.push_back(word);
    EXPECT_EQ(word, words.front());
  });
  EXPECT_EQ(words.size(), 3u);
}

TEST(Collections, EmptyListsAndBadIndexesHaveAnswers) {
  Ints none, five{1, 2, 3, 4, 5};
  EXPECT_EQ(ch::PopHead(none) + ch::PopTail(none) + ch::Max(none, std::less()), 0);
  EXPECT_FALSE(ch::FindAll(none, std::less()));
  ch::Swap(five, 0, 5);
  EXPECT_EQ(ch::ListToString(five), "1,2,3,4,5");
  // With true the range is cut to what is there, even to nothing; without it, a start at the
  // length throws even for a count of 0.
  EXPECT_THAT(ch::GetRange(five, 3, 4, true), ElementsAre(4, 5));
  EXPECT_THAT(ch::GetRange(five, 9, 1, true), ElementsAre());
  EXPECT_THAT([&] { ch::GetRange(five, 5, 0); }, testing::ThrowsMessage<std::out_of_range>("length:5 start:5 count:0"));
}

TEST(Collections, RemovesTogglesAndReshapes) {
  Ints list{1, 1, 2};
  std::deque<int> other{1, 1, 2};
  // The vector loses every 1 but the deque just its first. The list is changed in place, so Toggle
  // finds {2}, takes the 2 out and puts the 3 in.
  EXPECT_THAT(ch::CSRemove(list, Ints{1}), ElementsAre(2));
  EXPECT_THAT(ch::CSRemove(other, Ints{1}), ElementsAre(1, 2));
  EXPECT_THAT(ch::Toggle(list, Ints{2, 3}), ElementsAre(3));
  EXPECT_THAT(ch::Intersect(Ints{3, 1, 3, 2}, Ints{2, 3}), ElementsAre(3, 2));
  EXPECT_TRUE(ch::HaveRepeat(Ints{1, 3}, [](int n) { return n % 2; }));
  EXPECT_THAT(ch::Gather(Ints{1, 2, 3}, [](int, int n) { return n % 2; })[1], ElementsAre(1, 3));
  // CSClone passes index and item, so 5 and 7 become 0 + 5 and 1 + 7.
  EXPECT_THAT(ArrayHelper::CSClone(ArrayHelper::Remove(CSCF::List(5, 6, 7), Ints{6}), std::plus()), ElementsAre(5, 8));

  const std::vector<Ints> rows{{1, 2, 3}, {4}};
  EXPECT_THAT(CSCF::Combine(rows), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ch::TransposeList(rows), ElementsAre(Ints{1, 4}, Ints{2}, Ints{3}));
  EXPECT_THAT(ch::TransposeArray(rows), ElementsAre(Ints{1, 4}, Ints{2, 0}, Ints{3, 0}));
}

TEST(Collections, OrdersAndPicks) {
  Ints list{3, 7, 1, 7};
  EXPECT_EQ(ch::MaxIndex(list, [](int pick, int, int item) { return item > pick; }), 1);
  EXPECT_EQ(ch::MaxIndex(list, [](int pick, int, int item) { return item >= pick; }), 3);
  EXPECT_THAT(ch::OrderBy(list, std::minus()), ElementsAre(1, 3, 7, 7));
  Sorts::QuickSort(list, 0, 3, std::minus());
  EXPECT_THAT(list, ElementsAre(1, 3, 7, 7));

  Ints many(100, 1);
  // This comparison contradicts itself, which std::sort does not allow; the helper must still
  // finish and keep the items.
  EXPECT_EQ(ch::Sort(many, [](int, int) { return -1; }), Ints(100, 1));
}

TEST(Collections, MapsAnswerDefaultsAndUpdateInPlace) {
  std::map<int, int> counts;
  const auto increase = [](int n) { return n + 1; };
  EXPECT_EQ(ch::GetValue(counts, 1, 5), 5);
  EXPECT_EQ(ch::GetValue(counts, 2, 5, true), 5);
  EXPECT_EQ(ch::UpdateValue(counts, 3, increase, 10), 11);
  // Key 1 was only asked for, so it is absent and skipped; key 2 was stored as 5 and is now 6.
  EXPECT_THAT(ch::GetValues(ch::Update(counts, 2, increase), Ints{3, 1, 2}), ElementsAre(11, 6));
  EXPECT_EQ(ch::RemoveAll(counts, [](const auto& entry) { return entry.second > 10; }), 1);
}

TEST(Collections, LooseMapsConvertTheirValues) {
  LooseMap map{{"half", 2.5}, {"null", {}}, {"huge", 1e30}};
  ch::Set(ch::Set(map, "digits", "12"), "word", "TRUE");
  EXPECT_EQ(ch::GetInt(map, "half"), 2);
  EXPECT_EQ(ch::GetLong(map, "digits"), 12);
  // A null that is present reads as 0, and the fallback serves absent keys alone.
  EXPECT_EQ(ch::GetFloat(map, "null", 9), 0);
  EXPECT_EQ(ch::GetInt(map, "absent", 9), 9);
  EXPECT_TRUE(ch::GetBool(map, "word"));
  EXPECT_FALSE(ch::GetString(map, "half"));
  EXPECT_EQ(ch::GetValue(map, "digits", ""), "12");
  EXPECT_EQ(ch::UpdateValue(map, "half", std::negate(), 0.0), -2.5);
  EXPECT_THROW(ch::GetInt(map, "word"), std::invalid_argument);
  EXPECT_THROW(ch::GetLong(map, "huge"), std::overflow_error);
  // GetValue does not convert as GetInt does, so the stored double has to be asked for as a
  // double.
  EXPECT_THROW(ch::GetValue<int>(map, "half"), std::bad_any_cast);
}

}  // namespace
