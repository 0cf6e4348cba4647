/*
 * Checks how text is laid out, mostly without a scene or a real font. LayOut sets a string in a
 * font of even widths, so that positions and sizes can be worked out by hand, and Lines turns the
 * result back into a string that shows the breaks. The last test uses a real font in a scene,
 * since there a text's own measurements have to agree with its layout.
 */
#include "platform/ui/graphics/text.h"

#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace {

/// Every character is half an em wide.
class EvenFont : public Font {
 public:
  // Middling a line rests on this: at size 20 the capitals are 14 high, so the baseline lies 7
  // below the middle.
  float CapHeight() const override { return 0.7f; }
  float Advance(char32_t) override { return 0.5f; }
  float Kerning(char32_t, char32_t) override { return 0; }
  const GlyphPicture& Picture(char32_t) override { return picture_; }
  const TextureRef& Atlas() override { return atlas_; }
  float AtlasEms() const override { return 1; }

 private:
  GlyphPicture picture_;
  TextureRef atlas_;
};

TextLayout LayOut(std::string_view text, const TextStyle& style, Vec2 box = {}) {
  EvenFont font;
  // The box is centred on the origin, and without one it has no size. The font is gone on return,
  // and the tests read the figures kept in the layout.
  return TextLayout::Of(text, font, style, Rect::Around({}, box));
}

/// The characters, with '|' between lines and '?' for anything beyond ASCII.
std::string Lines(const TextLayout& layout) {
  std::string lines;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A new line shows as a change in the pen's height. Spaces and line breaks have glyphs too, so
    // they appear in the string.
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
    lines += layout.glyphs[i].character < 128 ? static_cast<char>(layout.glyphs[i].character) : '?';
  }
  return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesAndSplitsOnlyWordsThatCannotFit) {
  const std::pair<std::string, std::string> cases[] = {
      {"one two three", "one two |three"},
      {"a\nb c", "a\n|b c"},
      {"a abcdefghij", "a |abcdefg|hij"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Lines(LayOut(text, {.size = 20, .shrink = false, .wrap = true}, {70, 10})), expected);
  }
}

TEST(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
  EXPECT_EQ(LayOut("Play", {.size = 40}, {80, 40}).size, 40);
  // Four letters at half an em are twice the size in width, so 60 allows 30. The tolerance is for
  // a size that is searched for.
  EXPECT_NEAR(LayOut("Play", {.size = 40}, {60, 40}).size, 30, 0.2);
  EXPECT_NEAR(LayOut("Play", {.size = 40}, {80, 25}).size, 25, 0.2);
  EXPECT_EQ(LayOut("Play", {.size = 40, .minSize = 12}, {4, 40}).size, 12);
  // Shrinking comes before splitting: ten letters fit into 100 at size 20, so the long word stays
  // whole.
  EXPECT_EQ(Lines(LayOut("a abcdefghij", {.size = 40, .wrap = true}, {100, 500})), "a |abcdefghij");
}

TEST(TextLayoutTest, AlignsLinesAndCentresCapitals) {
  const auto pen = [](TextAlign align, TextVerticalAlign verticalAlign) {
    return LayOut("AB", {.size = 20, .align = align, .verticalAlign = verticalAlign}, {100, 60}).glyphs[0].pen;
  };
  EXPECT_EQ(pen(TextAlign::Center, TextVerticalAlign::Middle), Vec2(-10, -7));
  // A line is as high as its size, so its middle is 10 below the top at 30, and the baseline
  // another 7 below that.
  EXPECT_EQ(pen(TextAlign::Left, TextVerticalAlign::Top), Vec2(-50, 13));
  EXPECT_EQ(pen(TextAlign::Right, TextVerticalAlign::Bottom), Vec2(30, -27));
}

TEST(TextLayoutTest, ReadsColourMarkupUnlessItIsMalformedOrSwitchedOff) {
  const std::string text = "a<color=#55FF00>b</color>c";
  const TextLayout layout = LayOut(text, {});
  ASSERT_EQ(Lines(layout), "abc");
  EXPECT_EQ(layout.glyphs[1].color, Color::Parse("#55ff00"));
  EXPECT_FALSE(layout.glyphs[2].color);
  EXPECT_EQ(WithoutMarkup(text), "abc");

  EXPECT_EQ(Lines(LayOut(text, {.markup = false})), text);
  // Markup that cannot be read is shown as it was written and nothing is lost.
  for (const std::string plain : {"<color=#zz>a", "a</color>", "<color=#fff", "1 < 2"}) {
    EXPECT_EQ(Lines(LayOut(plain, {})), plain);
  }
}

TEST(TextLayoutTest, ReadsUtf8AndSurvivesBrokenSequences) {
  EXPECT_EQ(LayOut("x\u20ac", {}).glyphs.at(1).character, U'\u20ac');
  EXPECT_EQ(Lines(LayOut("\x80z\xe2\x82z\xf0", {})), "?z?z?");
}

using TextTest = SceneTest;

TEST(TextLayoutTest, SetsOnlyTheFirstFewThousandCharactersOfAnyText) {
  // A million letters, as a damaged save or a server may hold for a name, would cost hundreds of megabytes to draw.
  const TextLayout layout = LayOut(std::string(1'000'000, 'W'), {.shrink = false});
  EXPECT_GT(layout.glyphs.size(), 1000u) << "no text of the game is cut";
  EXPECT_LT(layout.glyphs.size(), 10'000u);
  EXPECT_EQ(layout.lineCount, 1);
  // The width covers the glyphs that were set, not the million letters asked for.
  EXPECT_FLOAT_EQ(layout.extent.x, static_cast<float>(layout.glyphs.size()) * 0.5f * TextStyle().size);
}

TEST_F(TextTest, ABoxOfThePreferredSizeHoldsTheTextUnshrunk) {
  const Handle<Node> node = Build(R"(<node name="Label" size="90 30">
                                       <Text font="body" text="Keep on playing" size="30" outline="#000 3"/>
                                     </node>)");
  const Handle<Text> text = node->Get<Text>();
  EXPECT_LT(text->Layout().size, 30);

  // Were the preferred size a hair too small, the text would shrink below 30 here.
  node->SetSize(text->PreferredSize());
  EXPECT_EQ(text->Layout().size, 30);
  EXPECT_EQ(text->Layout().lineCount, 1);

  node->SetSize({150, text->PreferredHeight(150)});
  EXPECT_EQ(text->Layout().size, 30);
  EXPECT_EQ(text->Layout().lineCount, 2);
}

}  // namespace
