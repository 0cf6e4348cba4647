/*
 * Checks reading and writing UTF-8 at the edges of what it allows.
 */
#include "core/helpers/unicode.h"

#include <gtest/gtest.h>

namespace {

// TakeCharacter shortens the view it is given, also on malformed bytes, or the loop would not end.
std::u32string Characters(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Unicode::TakeCharacter(text);
  return characters;
}

TEST(Unicode, TheEdgesOfEachLengthSurviveARoundTrip) {
  // The first and last characters of each encoded length, and those on both sides of the surrogate
  // range.
  const std::u32string edges{0, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF};
  std::string text;
  for (const char32_t character : edges) Unicode::Append(text, character);
  EXPECT_TRUE(Characters(text) == edges);
  EXPECT_TRUE(Unicode::ToUtf16("a\U0001F600") == u"a\U0001F600");
}

TEST(Unicode, MalformedTextIsReplacedWithoutSwallowingWhatFollows) {
  // A sequence cut short counts as one error, but bytes that could not have followed their lead
  // are replaced one by one. The quote added below must survive each time.
  const std::pair<const char*, int> cases[] = {
      {"\x80", 1}, {"\xe2\x82", 1},     {"\xc0\xaf", 2},         {"\xe0\x80\xaf", 3},
      {"\xff", 1}, {"\xed\xa0\x80", 3}, {"\xf4\x90\x80\x80", 4},
  };
  for (const auto& [bytes, replacements] : cases) {
    EXPECT_TRUE(Characters(std::string(bytes) + '"') == std::u32string(replacements, Unicode::kReplacement) + U'"');
  }
}

}  // namespace
