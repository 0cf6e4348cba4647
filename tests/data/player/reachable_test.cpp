#include "data/player/reachable.h"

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
  for (const char* order : {"a", "b", "c", "b", "d"}) kThree.Add(orders, order);
  EXPECT_THAT(orders, ElementsAre("b", "c", "d")) << "a repeat keeps its place, and the oldest goes";
  EXPECT_TRUE(orders.contains("d"));
  EXPECT_FALSE(orders.contains("a"));
  EXPECT_TRUE(kThree.Holds(orders));

  std::vector<std::string> photos;
  for (const char* photo : {"a", "b", "c", "a", "d"}) kThree.Add(photos, photo);
  EXPECT_THAT(photos, ElementsAre("c", "a", "d")) << "a repeat is the newest";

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
  EXPECT_TRUE(Reachable::kUploadedPhotos.Holds(std::vector<std::string>(9, "1" + digest)));
  EXPECT_FALSE(Reachable::kUploadedPhotos.Holds(std::vector<std::string>(10, "1" + digest)));
}

}  // namespace
