#include "platform/ui/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/helpers/unicode.h"
#include "platform/render/font.h"

namespace {
using Glyph = TextLayout::Glyph;

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
/// Each step of the search for the largest size that fits halves its error.
constexpr int kShrinkSteps = 8;
/// So that a box made to the text's own measure holds it in spite of rounding, in ems.
constexpr float kTolerance = 0.001f;
/// The most characters set, and so drawn, of one text: far beyond any that the game shows, which are some hundreds,
/// and small enough that a text from outside, however long, costs some megabytes to draw rather than hundreds.
constexpr std::size_t kMostGlyphs = 4096;

/// Applies the tag that `rest` begins with and answers its length; 0 when it begins with none.
std::size_t ReadTag(std::string_view rest, std::vector<Color>& colors) {
  if (rest.starts_with(kCloseColor) && !colors.empty()) {
    colors.pop_back();
    return kCloseColor.size();
  }
  if (!rest.starts_with(kOpenColor)) return 0;
  const std::size_t end = rest.find('>');
  if (end == std::string_view::npos) return 0;
  const std::optional<Color> color = Color::Parse(rest.substr(kOpenColor.size(), end - kOpenColor.size()));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

std::vector<Glyph> ReadGlyphs(std::string_view text, bool markup) {
  std::vector<Glyph> glyphs;
  std::vector<Color> colors;
  for (std::string_view rest = text; !rest.empty() && glyphs.size() < kMostGlyphs;) {
    if (const std::size_t tagLength = markup ? ReadTag(rest, colors) : 0) {
      rest.remove_prefix(tagLength);
      continue;
    }
    const std::size_t offset = text.size() - rest.size();
    const char32_t character = Unicode::TakeCharacter(rest);
    if (character == U'\r') continue;
    glyphs.push_back(
        {character == U'\t' ? U' ' : character, offset, colors.empty() ? std::nullopt : std::optional(colors.back())});
  }
  return glyphs;
}

/// Breaks glyphs into lines. It works in ems, so one measuring serves every size that is tried.
class LineBreaker {
 public:
  struct Line {
    std::size_t begin;
    std::size_t end;
    /// Without the spaces at which it was broken.
    float width;
  };
  struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool splitsAWord = false;
  };

  LineBreaker(std::span<const Glyph> glyphs, Font& font, float spacing) : glyphs_(glyphs), spacing_(spacing) {
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const char32_t character = glyphs[i].character;
      float advance = character == U'\n' ? 0 : font.Advance(character) + spacing;
      if (i + 1 < glyphs.size()) advance += font.Kerning(character, glyphs[i + 1].character);
      starts_.push_back(starts_.back() + advance);
    }
  }

  /// From the pen of one glyph to that of a later one.
  float Distance(std::size_t from, std::size_t to) const { return starts_[to] - starts_[from]; }

  Lines Break(float maxWidth) const {
    Lines result;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    const auto endLine = [&](std::size_t end, std::size_t inkEnd) {
      result.lines.push_back({begin, end, Width(begin, inkEnd)});
      result.width = std::max(result.width, result.lines.back().width);
      begin = end;
    };
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
      const char32_t character = glyphs_[i].character;
      if (character == U'\n') endLine(i + 1, i);
      if (character == U'\n' || character == U' ') {
        wordStart = i + 1;
        continue;
      }
      while (i > begin && Width(begin, i + 1) > maxWidth + kTolerance) {
        result.splitsAWord |= wordStart <= begin;
        const std::size_t end = wordStart > begin ? wordStart : i;
        endLine(end, WithoutSpaces(begin, end));
      }
    }
    endLine(glyphs_.size(), glyphs_.size());
    return result;
  }

 private:
  float Width(std::size_t begin, std::size_t end) const { return end > begin ? Distance(begin, end) - spacing_ : 0; }

  std::size_t WithoutSpaces(std::size_t begin, std::size_t end) const {
    while (end > begin && glyphs_[end - 1].character == U' ') --end;
    return end;
  }

  std::span<const Glyph> glyphs_;
  float spacing_;
  std::vector<float> starts_{0};
};

/// In ems: an em for the first line, and the line height for each one more.
Vec2 ExtentOf(const LineBreaker::Lines& lines, const TextStyle& style) {
  return {lines.width + 2 * style.margin, 1 + static_cast<float>(lines.lines.size() - 1) * style.lineHeight};
}

float LargestFittingSize(const TextStyle& style, const auto& fits) {
  if (!style.shrink || style.minSize >= style.size || fits(style.size)) return style.size;
  float fitting = style.minSize;
  float tooLarge = style.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

/// 0, 0.5 or 1 for the first, middle or last value of an alignment.
float FractionOf(auto alignment) { return static_cast<float>(alignment) / 2; }
}  // namespace

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  std::vector<Color> colors;
  while (!text.empty()) {
    const std::size_t tagLength = ReadTag(text, colors);
    if (tagLength == 0) plain += text.front();
    text.remove_prefix(std::max<std::size_t>(tagLength, 1));
  }
  return plain;
}

TextLayout TextLayout::Of(std::string_view text, Font& font, const TextStyle& style, const Rect& box) {
  TextLayout layout{.glyphs = ReadGlyphs(text, style.markup)};
  const LineBreaker breaker(layout.glyphs, font, style.spacing);
  const Vec2 room(box.Width() > 0 ? box.Width() : INFINITY, box.Height() > 0 ? box.Height() : INFINITY);
  const auto linesAt = [&](float size) {
    return breaker.Break(style.wrap ? room.x / size - 2 * style.margin : INFINITY);
  };

  const float size = layout.size = LargestFittingSize(style, [&](float candidate) {
    const LineBreaker::Lines lines = linesAt(candidate);
    const Vec2 spare = room / candidate - ExtentOf(lines, style);
    return !lines.splitsAWord && std::min(spare.x, spare.y) >= -kTolerance;
  });
  const LineBreaker::Lines lines = linesAt(size);
  layout.lineCount = static_cast<int>(lines.lines.size());
  layout.extent = ExtentOf(lines, style) * size;

  // Capitals and digits sit in the middle of their em, which is what looks centred on a button or a ball.
  const float top = box.max.y - (box.Height() - layout.extent.y) * FractionOf(style.verticalAlign);
  float baseline = top - (1 + font.CapHeight()) / 2 * size;
  for (const LineBreaker::Line& line : lines.lines) {
    const float spare = box.Width() - (line.width + 2 * style.margin) * size;
    const float left = box.min.x + style.margin * size + spare * FractionOf(style.align);
    const auto penOf = [&](std::size_t i) { return Vec2(left + breaker.Distance(line.begin, i) * size, baseline); };
    for (std::size_t i = line.begin; i < line.end; ++i) layout.glyphs[i].pen = penOf(i);
    layout.endPen = penOf(line.end);
    baseline -= style.lineHeight * size;
  }
  return layout;
}
