/*
 * Checks the rules for which values play can reach. Holds tells whether a value already keeps its
 * rule, and Nearest gives the value to use in its place when it does not. Newest also has Add, by
 * which play itself keeps a list within the same bound.
 */
#include "data/player/reachable.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/ordered_set.h"
#include "data/codec/json.h"

namespace {

using testing::ElementsAre;

TEST(Newest, PlayKeepsTheNewestWithinTheBoundThatReadingHoldsAListTo) {
  constexpr Reachable::Newest<> kThree{3};
  OrderedSet<std::string> orders;
  // The second "b" changes nothing in an ordered set. Only "d" makes four entries, and "a" leaves
  // from the front.
  for (const char* order : {"a", "b", "c", "b", "d"}) kThree.Add(orders, order);
  EXPECT_THAT(orders, ElementsAre("b", "c", "d")) << "a repeat keeps its place, and the oldest goes";
  EXPECT_TRUE(orders.contains("d"));
  EXPECT_FALSE(orders.contains("a"));
  EXPECT_TRUE(kThree.Holds(orders));

  std::vector<std::string> photos;
  // In a plain list the second "a" moves to the end, giving b, c, a. Then "d" pushes out "b".
  for (const char* photo : {"a", "b", "c", "a", "d"}) kThree.Add(photos, photo);
  EXPECT_THAT(photos, ElementsAre("c", "a", "d")) << "a repeat is the newest";

  // Decoding drops the repeated "w" but applies no bound, so four entries remain until Nearest
  // cuts them from the front.
  const auto read = *JsonHelper::DecodeJosn<OrderedSet<std::string>>(R"(["w","x","w","y","z"])");
  EXPECT_THAT(read, ElementsAre("w", "x", "y", "z"));
  EXPECT_FALSE(kThree.Holds(read));
  EXPECT_THAT(kThree.Nearest(read), ElementsAre("x", "y", "z"));
  EXPECT_EQ(JsonHelper::ToJson(kThree.Nearest(read)), R"(["x","y","z"])");
}

TEST(AvatarCode, IsTheBuiltInPictureOrAPhotosDigest) {
  const std::string digest(32, 'a');
  for (const std::string& code : {std::string("01"), "1" + digest}) EXPECT_TRUE(Reachable::AvatarCode::Holds(code));
  for (const std::string& code : {std::string(), std::string("02"), "0" + digest, "1" + std::string(32, 'A'),
                                  "1" + digest + "a", std::string("1../../x")}) {
    EXPECT_FALSE(Reachable::AvatarCode::Holds(code)) << code;
  }
  EXPECT_FALSE(Reachable::PhotoCode::Holds("01"));
  // The bound counts entries, equal ones included: nine pass and ten do not.
  EXPECT_TRUE(Reachable::kUploadedPhotos.Holds(std::vector<std::string>(9, "1" + digest)));
  EXPECT_FALSE(Reachable::kUploadedPhotos.Holds(std::vector<std::string>(10, "1" + digest)));
}

TEST(Text, KeepsWholeWellFormedCharactersWithinItsBound) {
  constexpr Reachable::Text kFive{5};
  struct Case {
    std::string held;
    std::string nearest;
  };
  for (const Case& test : {
           Case{"Ann", "Ann"},
           Case{"Annabelle", "Annab"},
           Case{"A\tn\x7fn", "Ann"},
           Case{"An\xff\xc3n", "Ann"},
           // A character is not split: 'é' is two bytes, and the fifth would be half of one.
           Case{"\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"},
           // The replacement character itself is text that a name may hold.
           Case{"\xef\xbf\xbd", "\xef\xbf\xbd"},
       }) {
    EXPECT_EQ(kFive.Nearest(test.held), test.nearest) << test.held;
    // Holds must agree with Nearest: a text is held exactly when Nearest would leave it unchanged.
    EXPECT_EQ(kFive.Holds(test.held), test.held == test.nearest) << test.held;
  }
  EXPECT_TRUE(kFive.Holds(std::optional<std::string>()));
  EXPECT_EQ(kFive.Nearest(std::optional<std::string>("Annabelle")), "Annab");
}

TEST(Code, IsPrintableAsciiWithinItsBound) {
  constexpr Reachable::Code kFour{4, "none"};
  for (const char* code : {"", "GPA.", "a -9"}) EXPECT_TRUE(kFour.Holds(std::string(code))) << code;
  for (const char* code : {"GPA.1", "a\tb", "a\n", "\xc3\xa9"}) EXPECT_FALSE(kFour.Holds(std::string(code))) << code;
  // Unlike a Text, a Code is not repaired by dropping characters. The whole value gives way to the
  // fallback, or to no value where the field is optional.
  EXPECT_EQ(kFour.Nearest(std::string("a\tb")), "none");
  EXPECT_EQ(kFour.Nearest(std::optional<std::string>("a\tb")), std::nullopt);
  // The id names a folder of the account's files, so one that means the parent folder is refused.
  EXPECT_FALSE(Reachable::AccountId::Holds(".."));
  EXPECT_TRUE(Reachable::AccountId::Holds(""));
}

}  // namespace
