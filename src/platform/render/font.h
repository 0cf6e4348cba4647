// A typeface. Glyphs are kept as distance fields, so one small picture of each serves every size, outline and shadow.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/geometry.h"
#include "platform/render/texture.h"

class Font;
using FontRef = std::shared_ptr<Font>;

/// All lengths are in ems: multiply them by the type size.
class Font {
 public:
  /// How far outside a glyph's edge its field reaches, which is the widest outline that can be drawn.
  static constexpr float kFieldReach = 0.22f;
  /// How much the field's value, which runs from 0 to 1, changes over an em.
  static constexpr float kFieldSlope = 1 / (1.5f * kFieldReach);
  /// The field's value that far outside a glyph's edge.
  static constexpr float FieldValue(float distance) { return (kFieldReach - distance) * kFieldSlope; }

  /// Where a glyph's field lies: around the pen on the baseline, and in the texture.
  struct GlyphPicture {
    Rect ink;    ///< The glyph itself; empty for a space.
    Rect field;  ///< The ink and the reach around it.
    Rect uv;     ///< Of `field`.
  };

  /// From the bytes of a TrueType file; null when they are not one.
  static FontRef FromBytes(std::string bytes);
  virtual ~Font() = default;

  virtual float CapHeight() const = 0;
  /// A character that the font lacks is measured and drawn as a question mark.
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;

  /// Draws the glyph into `Atlas()` the first time it is asked for. Measuring text never needs this.
  virtual const GlyphPicture& Picture(char32_t character) = 0;
  /// Draws the glyphs that are new among these all at once, several on their own threads, which comes to a fraction of
  /// the time that asking for each picture in turn takes.
  virtual void Prepare(std::span<const char32_t> /*characters*/) {}
  /// Starts drawing these glyphs on a thread of the font's own, so that the texts that need them later find them drawn.
  /// A glyph that is needed before that thread reaches it is drawn at once, as any other. Only the first call counts.
  virtual void PrepareAhead(std::u32string_view /*characters*/) {}
  virtual const TextureRef& Atlas() = 0;
  /// The side of the atlas, which is square.
  virtual float AtlasEms() const = 0;
};
