/*
 * Fixes how objects become JSON text and how text fills them again. Sample lists its members
 * through VisitFields, and both directions are driven by that one list. Reading starts from a
 * default-made object, so the defaults of Sample show what the text replaced, extended or left
 * alone. The message tests at the end build on the same conversion.
 */
#include "data/codec/json.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "data/net/message_item.h"
#include "defs/tools_item.h"

namespace {

using JsonHelper::DecodeJosn;
using JsonHelper::ToJson;
using testing::ElementsAre;

// The defaults matter to the tests: 0.1f and a whole double show how numbers are printed, and the
// filled List and Set show whether reading replaces or adds.
struct Sample {
  int Count = 7;
  float Share = 0.1f;
  double Price = 3;
  std::string Name = "x";
  std::optional<std::string> Code;
  DateTime When;
  std::vector<int> List{1, 2};
  std::set<int> Set{1, 2};
  std::map<int, std::shared_ptr<ToolsItemOf<ItemType>>> Items;

  // A member missing here would be neither written nor read. The order of the calls is the order
  // of the members in the text.
  void VisitFields(auto&& visit) {
    visit("Count", Count);
    visit("Share", Share);
    visit("Price", Price);
    visit("Name", Name);
    visit("Code", Code);
    visit("When", When);
    visit("List", List);
    visit("Set", Set);
    visit("Items", Items);
  }
};

TEST(Json, WritesTheExactText) {
  Sample sample;
  sample.Items[3] = std::make_shared<ToolsItemOf<ItemType>>(ToolsItemOf<ItemType>{ItemType::Diamond, 5});
  // A whole double keeps its ".0", the float is printed as 0.1 and not with the digits of its
  // double value, and the integer map key becomes a string.
  EXPECT_EQ(ToJson(sample), R"({"Count":7,"Share":0.1,"Price":3.0,"Name":"x","Code":null,"When":"0001-01-01T00:00:00",)"
                            R"("List":[1,2],"Set":[1,2],"Items":{"3":{"Type":2,"Count":5}}})");
  // The control characters and the line separators U+0085 and U+2028 are escaped, while é and the
  // slash stay as they are.
  EXPECT_EQ(ToJson(std::string("\"\\\n\x01\u0085\u2028é/")), R"("\"\\\n\u0001\u0085\u2028é/")");
  EXPECT_EQ(ToJson(std::vector<std::uint8_t>{0, 1}), "[0,1]");
  EXPECT_EQ(ToJson(std::optional<Sample>()), "");
}

TEST(Json, ReadingFillsInPlace) {
  // Names match regardless of case, a quoted number fits a double, and the unknown Extra is
  // skipped. List is appended to, giving 1, 2, 2, 3, while Set drops the repeated 2.
  const auto sample = DecodeJosn<Sample>(
      R"({"count":1,"Count":2,"PRICE":"4.5","Name":null,"Extra":{},"List":[2,3],"Set":[2,3],"Items":{"4":{"Count":9}}})");
  EXPECT_EQ(sample->Count, 2);
  EXPECT_EQ(sample->Price, 4.5);
  EXPECT_EQ(sample->Share, 0.1f);
  EXPECT_EQ(sample->Name, "");
  EXPECT_THAT(sample->List, ElementsAre(1, 2, 2, 3));
  EXPECT_THAT(sample->Set, ElementsAre(1, 2, 3));
  EXPECT_EQ(sample->Items.at(4)->Count, 9);
  // The clone must own its items, or a change to one object would show in the other.
  EXPECT_NE(JsonHelper::Clone(*sample).Items.at(4), sample->Items.at(4));

  EXPECT_FALSE(DecodeJosn<Sample>(""));
  EXPECT_FALSE(DecodeJosn<Sample>("null"));
  EXPECT_THAT(*JsonHelper::GetArray<int>(JsonHelper::ToJObject(R"({"a":[4,5]})"), "a"), ElementsAre(4, 5));
}

TEST(Json, RefusesWhatDoesNotFit) {
  // Among these, 3000000000 is over the int limit of 2147483647, 1.5 would lose its fraction, and
  // "x" is no integer key.
  for (const char* json : {"{", "[]", R"({"Count":3000000000})", R"({"Count":1.5})", R"({"Count":null})",
                           R"({"Count":1e999})", R"({"Name":[]})", R"({"When":"soon"})", R"({"Items":{"x":null}})",
                           R"({"Name":-1e999})", R"({"Price":1E+400})", R"({"List":[1,1e999]})"}) {
    EXPECT_THROW(DecodeJosn<Sample>(json), JsonError) << json;
  }
  // A number that no double holds costs only its own member, which is named as the text holds it.
  const JsonValue huge = JsonValue::Parse(R"({"a":-1e999,"b":"1e999","c":[2,1e-999]})");
  EXPECT_EQ(huge.Find("a")->ToJson(), "-1e999");
  EXPECT_THROW(huge.Find("a")->AsDouble(), JsonError);
  EXPECT_EQ(huge.Find("b")->AsString(), "1e999");
  // Too small is not an error: 1e-999 becomes zero, whereas 1e999 fails once it is asked for as a
  // double.
  EXPECT_EQ(huge.Find("c")->ToJson(), "[2,0.0]");
  EXPECT_THROW(JsonValue::Parse(R"({"a":1e999,)"), JsonError);
  // The brackets balance, so depth has to be met with a JsonError; unbounded recursion would
  // exhaust the stack first.
  EXPECT_THROW(DecodeJosn<Sample>(R"({"List":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
               JsonError);
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
  const Sample odd{.Share = std::numeric_limits<float>::infinity(),
                   .Price = 1e300,
                   .Name = "cut \xc3 \xed\xa0\x80 \U0001F600",
                   .When = DateTime::Now()};
  const auto read = DecodeJosn<Sample>(ToJson(odd));
  EXPECT_EQ(read->Share, odd.Share);
  EXPECT_EQ(read->Price, odd.Price);
  // The lone lead byte c3 becomes one replacement character, and the encoded surrogate ed a0 80
  // becomes three, one for each byte.
  EXPECT_EQ(read->Name, "cut \uFFFD \uFFFD\uFFFD\uFFFD \U0001F600");
  EXPECT_EQ(read->When, odd.When);
}

TEST(MessageItem, CarriesPayloadsAndIsJudgedByItsStateAlone) {
  EXPECT_EQ(ToJson(MessageItem<>::Create(1, 5, std::string("b"))), R"({"SC":1,"EC":0,"EM":"","A":5,"B":"b"})");
  EXPECT_TRUE(NetWorkExtent::IsNetSucceed(R"({"SC":1,"EM":"x"})"));
  for (const char* json : {"", "{}", R"({"SC":2})"}) EXPECT_FALSE(NetWorkExtent::IsNetSucceed(json)) << json;
  EXPECT_EQ(MessageExtension::ErrorInfo(DecodeJosn<MessageItem<int>>(R"({"EC":7,"EM":null})")), "Error Code:7");

  // A match is removed and a value without one is appended: 2 leaves {1, 3}, 4 gives {1, 3, 4},
  // and the last call removes index 0 without adding 9.
  std::vector list{1, 2, 3};
  NetWorkExtent::HR_NA(list, 2);
  NetWorkExtent::HR_NA(list, 4);
  NetWorkExtent::HR_NA(list, 9, [](int index, int) { return index == 0; });
  EXPECT_THAT(list, ElementsAre(3, 4));
}

}  // namespace
