// Lettering in a node's rectangle. By default it is centred heading type on one line, which shrinks until it fits:
//
//   <Text text="Play" size="32" outline="#5a1030 3" shadow="#0006 0 -3" gradient="#fff3a0 #ffa91f"/>
//   <Text font="body" text="Sentences wrap." size="24" align="left" valign="top" color="#35197e"/>
#pragma once

#include <optional>
#include <string>

#include "platform/render/font.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/text_layout.h"

enum class Typeface { Heading, Body };

constexpr auto NamesOf(Typeface) {
  return NameTable<Typeface>({{Typeface::Heading, "heading"}, {Typeface::Body, "body"}});
}

// Lengths in these effects are design units at the full type size, and shrink with the type.

/// "colour width". It can be about a fifth of the type size at most.
struct TextOutline {
  Color color = kClear;
  float width = 0;

  bool operator==(const TextOutline&) const = default;
};

/// "colour x y", and optionally the width of its blur.
struct TextShadow {
  Color color = kClear;
  Vec2 offset;
  float blur = 0;

  bool operator==(const TextShadow&) const = default;
};

/// "top bottom": multiplies the colour, from the top of a capital down to the baseline.
struct TextGradient {
  Color top;
  Color bottom;

  bool operator==(const TextGradient&) const = default;
};

// "" and "none" stand for no effect.
bool ParseProperty(std::string_view text, TextOutline& value, Node& node);
bool ParseProperty(std::string_view text, TextShadow& value, Node& node);
bool ParseProperty(std::string_view text, TextGradient& value, Node& node);

/// Layout: text, font, size, minSize, shrink, wrap (body type wraps unless told not to; heading type only when told
/// to), markup, align, valign, lineHeight and spacing (in ems), outline, shadow, gradient.
class Text : public Graphic {
 public:
  /// Has both typefaces draw the glyphs of the game's own texts on threads of their own, so that the screens that open
  /// later find them drawn.
  static void DrawGlyphsAhead();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Reflow(text_, std::move(text)); }
  /// The text as it reads, without its markup.
  std::string PlainText() const;

  void SetTypeface(Typeface typeface) { Reflow(typeface_, typeface); }
  float FontSize() const { return style_.size; }
  void SetFontSize(float size) { Reflow(style_.size, size); }
  void SetShrink(bool shrink) { Reflow(style_.shrink, shrink); }
  void SetWrap(bool wrap) { Reflow(wrap_, std::optional(wrap)); }
  /// Switch it off for what a player typed.
  void SetMarkup(bool markup) { Reflow(style_.markup, markup); }
  void SetAlign(TextAlign align) { Reflow(style_.align, align); }
  void SetVerticalAlign(TextVerticalAlign align) { Reflow(style_.verticalAlign, align); }

  const TextOutline& Outline() const { return outline_; }
  void SetOutline(const TextOutline& outline) { Reflow(outline_, outline); }
  void SetShadow(const TextShadow& shadow) { Change(shadow_, shadow); }
  void SetGradient(const TextGradient& gradient) { Change(gradient_, gradient); }

  /// At the full type size, broken only where the text breaks.
  Vec2 PreferredSize() const override;
  /// At the full type size, wrapped (if it wraps) to that width.
  float PreferredHeight(float width) const;

  /// The lines as they are shown, in the node's own space.
  const TextLayout& Layout() const;
  /// The upright line, an em high and without width, before the character at that byte of the text.
  Rect CaretAt(std::size_t offset) const;
  /// What the letters cover in the node's own space, their outline included. Empty when nothing is written.
  Rect InkRect() const;

  void Describe(Properties& properties) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  Paint UsualPaint() const override;

 private:
  template <class T>
  void Reflow(T& field, T value) {
    if (!Change(field, std::move(value))) return;
    layout_.reset();
    preferredSize_.reset();
  }
  TextLayout LayOut(const Rect& box, bool shrink) const;

  std::string text_;
  Typeface typeface_ = Typeface::Heading;
  TextStyle style_;
  std::optional<bool> wrap_;
  TextOutline outline_;
  TextShadow shadow_;
  TextGradient gradient_;

  mutable std::optional<TextLayout> layout_;
  mutable Rect layoutBox_;
  mutable std::optional<Vec2> preferredSize_;
};
