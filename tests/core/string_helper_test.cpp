/*
 * Checks text formatting, lookup keys, number parsing, escapes and cutting. Parsing answers a
 * default on bad input, while decoding hex throws.
 */
#include "core/helpers/string_helper.h"

#include <gmock/gmock.h>

namespace {

using namespace StringHelper;

enum class Fruit { Fig = 4 };
constexpr auto NamesOf(Fruit) { return NameTable<Fruit>({{Fruit::Fig, "Fig"}}); }
// Has the same value as Fig but no name table, so the two show what a key is built from.
enum class Unnamed { Four = 4 };

TEST(StringHelper, FormatFillsWhatItCanAndKeepsTheRest) {
  // The float prints as 0.1, without the extra digits it would gain as a double.
  EXPECT_EQ(Format("{1} {0} {0} {2} {3}", 7, "x", Fruit::Fig, 0.1f), "x 7 7 Fig 0.1");
  // "##" writes nothing for zero, and "00" pads the digits to two without counting the minus sign.
  EXPECT_EQ(Format("{0:##}D, {1:##}H, {2:00}M", 3, 0, -5), "3D, H, -05M");
  // Doubled braces become single ones, and the inserted "{1}" is not filled in a second time.
  EXPECT_EQ(Format("{{{0}}}", "{1}", 2), "{{1}}");
  // Places without an argument, with something other than an index, or left open stay as they are.
  EXPECT_EQ(Format("{} {5} {x} {-1} } {0", 1), "{} {5} {x} {-1} } {0");
}

TEST(StringHelper, KeysTellTypesApart) {
  const std::set keys{GetObjectKey(4), GetObjectKey(Fruit::Fig), GetObjectKey(Unnamed::Four), GetObjectKey("4")};
  EXPECT_EQ(keys.size(), 4u);
  EXPECT_EQ(GetObjectKey("4"), GetObjectKey(std::string("4")));
  // A value that the name table lacks is written as its number.
  EXPECT_THAT(GetObjectKey(Fruit{9}), testing::EndsWith("Fruit_9"));
}

TEST(StringHelper, NumbersParseWholeOrNotAtAll) {
  EXPECT_EQ(ToInt(" +7 "), 7);
  // 2147483648 is one more than an int can hold, so it gets the default, just as malformed text
  // does.
  for (const char* text : {"", "12a", "1.5", "+-1", "2147483648"}) EXPECT_EQ(ToInt(text, 99), 99) << text;
  EXPECT_EQ(ToLong("2147483648"), 2147483648);
  EXPECT_EQ(ToByte("256"), 0);
  // The comma is read as a thousands separator: 1234.5 * 10.
  EXPECT_EQ(ToDouble("1,234.5e1"), 12345);
  EXPECT_EQ(ToFloat("nan"), -1);
  EXPECT_EQ(ToDecimal("0.25", 0), 0.25);
}

TEST(StringHelper, ConvertsHexAndEscapes) {
  EXPECT_EQ(BytesToHex(HexToBytes("0aff")), "0AFF");
  EXPECT_THROW(HexToBytes("abc"), std::invalid_argument);
  EXPECT_THROW(HexToBytes("G0"), std::invalid_argument);
  // The pair d83d, de00 makes one character, and an escape with fewer than four digits is left as
  // text.
  EXPECT_EQ(Unicode2String("\\u0041\\U00e9\\u20AC\\ud83d\\ude00\\u12"), "Aé€😀\\u12");
  // The two letters share their first UTF-8 byte, so comparing bytes would report a repeat.
  EXPECT_FALSE(HaveRepeat("éè"));
  EXPECT_TRUE(HaveRepeat("éaé"));
}

TEST(StringHelper, CutsTextApart) {
  // The query is dropped first, or its slash would make "c" the file name.
  EXPECT_EQ(GetUrlFileName("http://host/a/b.png?next=/c"), "b.png");
  EXPECT_EQ(GetUrlFileName("b.png"), "b.png");
  EXPECT_EQ(ReadLine("x\r\ny\rz", 2), "z");
  EXPECT_EQ(ReadLine("x\ny", 2), "");
  EXPECT_EQ(TrimSpecial("a-b c_1!"), "abc_1");
  EXPECT_THAT(Split("a||b|", '|'), testing::ElementsAre("a", "", "b", ""));
}

TEST(StringHelper, ShortensALongTextBetweenCharactersAndGivesItsSize) {
  EXPECT_EQ(Shortened("abc", 3), "abc");
  EXPECT_EQ(Shortened("abcd", 3), "abc... (4 bytes)");
  // A cut within the two bytes of "é" falls before it.
  EXPECT_EQ(Shortened("aébc", 2), "a... (5 bytes)");
}

}  // namespace
