#include "platform/render/font.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/folders.h"

namespace {

std::string ReadFont(const char* name) {
  std::ifstream file(Folders::Shipped() / "Fonts" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void ExpectSame(const Rect& drawn, const Rect& expected) {
  EXPECT_EQ(drawn.min, expected.min);
  EXPECT_EQ(drawn.max, expected.max);
}

/// Two fonts from one file: one to draw as the test says, and one to draw each glyph when it is first asked for.
std::pair<FontRef, FontRef> TwoOf(const char* name) {
  const std::string bytes = ReadFont(name);
  return {Font::FromBytes(bytes), Font::FromBytes(bytes)};
}

void ExpectSameShape(const Font::GlyphPicture& drawn, const Font::GlyphPicture& expected) {
  ExpectSame(drawn.ink, expected.ink);
  ExpectSame(drawn.field, expected.field);
}

TEST(FontTest, GlyphsPreparedTogetherAreThoseDrawnOneByOne) {
  const auto [together, oneByOne] = TwoOf("Fredoka.ttf");
  ASSERT_TRUE(together && oneByOne);
  // Repeats, a space, a character that the font lacks and one drawn before, all in one go.
  const std::u32string first = U"Go";
  const std::u32string text = U"Keep on playing, 1000 gems \u2603 Good";
  together->Prepare(first);
  together->Prepare(text);
  for (const std::u32string* part : {&first, &text}) {
    for (const char32_t character : *part) {
      SCOPED_TRACE(static_cast<std::uint32_t>(character));
      const Font::GlyphPicture& expected = oneByOne->Picture(character);
      const Font::GlyphPicture& prepared = together->Picture(character);
      ExpectSameShape(prepared, expected);
      ExpectSame(prepared.uv, expected.uv);
    }
  }
}

TEST(FontTest, GlyphsDrawnAheadAreThoseDrawnAtOnce) {
  const auto [ahead, atOnce] = TwoOf("LilitaOne.ttf");
  ASSERT_TRUE(ahead && atOnce);
  const std::u32string usual = U" 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  ahead->PrepareAhead(usual);
  // Some are needed before the thread reaches them, one it never draws, and the rest are taken from it.
  const std::u32string text = U"zebra 42 \u2603 Zoo";
  ahead->Prepare(text);
  std::vector<const Font::GlyphPicture*> placed;
  for (const char32_t character : text + usual) {
    SCOPED_TRACE(static_cast<std::uint32_t>(character));
    EXPECT_EQ(ahead->Advance(character), atOnce->Advance(character));
    const Font::GlyphPicture& expected = atOnce->Picture(character);
    const Font::GlyphPicture& drawn = ahead->Picture(character);
    ExpectSameShape(drawn, expected);
    if (drawn.ink.IsEmpty() || std::ranges::find(placed, &drawn) != placed.end()) continue;
    for (const Font::GlyphPicture* other : placed) EXPECT_TRUE(other->uv.Intersection(drawn.uv).IsEmpty());
    placed.push_back(&drawn);
  }
}

}  // namespace
