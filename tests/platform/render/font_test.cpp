#include "platform/render/font.h"

#include <fstream>
#include <sstream>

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

TEST(FontTest, GlyphsPreparedTogetherAreThoseDrawnOneByOne) {
  const std::string bytes = ReadFont("Fredoka.ttf");
  const FontRef together = Font::FromBytes(bytes);
  const FontRef oneByOne = Font::FromBytes(bytes);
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
      ExpectSame(prepared.ink, expected.ink);
      ExpectSame(prepared.field, expected.field);
      ExpectSame(prepared.uv, expected.uv);
    }
  }
}

}  // namespace
