// Sets a string in lines: UTF-8, colour markup, wrapping, shrinking to fit and alignment. It only measures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "core/geometry.h"

class Font;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

constexpr auto NamesOf(TextAlign) {
  return NameTable<TextAlign>({{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}});
}

constexpr auto NamesOf(TextVerticalAlign) {
  using enum TextVerticalAlign;
  return NameTable<TextVerticalAlign>({{Top, "top"}, {Middle, "middle"}, {Bottom, "bottom"}});
}

struct TextStyle {
  /// The height of an em, in design units.
  float size = 28;
  /// Shrinking stops here.
  float minSize = 8;
  bool shrink = true;
  bool wrap = false;
  /// Whether <color=#rrggbb> and </color> colour what is between them, or are shown as they are.
  bool markup = true;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.2f;
  /// Added between letters, in ems.
  float spacing = 0;
  /// Kept free at both ends of a line, for an outline, in ems.
  float margin = 0;
};

/// The text without its colour tags.
std::string WithoutMarkup(std::string_view text);

struct TextLayout {
  struct Glyph {
    char32_t character;
    /// Where it begins in the string, in bytes.
    std::size_t offset;
    /// From the markup.
    std::optional<Color> color;
    /// On the baseline.
    Vec2 pen;
  };

  /// Lays `text` out in `box`. A box without width or height sets no limit that way. Only the first few thousand
  /// characters of a text are set, so that one of any length is drawn in bounded memory.
  static TextLayout Of(std::string_view text, Font& font, const TextStyle& style, const Rect& box);

  /// Spaces and line breaks included.
  std::vector<Glyph> glyphs;
  /// Where a further glyph would go.
  Vec2 endPen;
  /// The type size after shrinking.
  float size = 0;
  int lineCount = 0;
  /// The room that the lines take.
  Vec2 extent;
};
