#include "platform/ui/graphics/text.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

#include "core/run_state.h"
#include "platform/assets/assets.h"
#include "platform/scene/log.h"
#include "platform/scene/properties.h"

namespace {
constexpr std::array kFontAddresses{"Fonts/LilitaOne", "Fonts/Fredoka"};
/// Room around a glyph for its smoothed edge, in ems: a pixel at the smallest sizes that are read.
constexpr float kEdgeRoom = 0.06f;
/// The widest outline that leaves the field room to smooth it, in ems.
constexpr float kWidestOutline = Font::kFieldReach - 0.02f;

/// Held for the whole run, so that glyphs are drawn once however screens come and go.
struct LoadedFonts {
  std::array<std::optional<FontRef>, kFontAddresses.size()> fonts;
};

/// A typeface whose font is missing or damaged is drawn in the other one, which is logged once; null when both are.
Font* FontOf(Typeface typeface) {
  const auto index = static_cast<std::size_t>(typeface);
  std::optional<FontRef>& font = RunState<LoadedFonts>().fonts[index];
  if (!font) font = Assets::Load<Font>(kFontAddresses[index]);
  if (*font) return font->get();
  const std::size_t other = (index + 1) % kFontAddresses.size();
  std::optional<FontRef>& stand = RunState<LoadedFonts>().fonts[other];
  if (!stand) stand = Assets::Load<Font>(kFontAddresses[other]);
  if (*stand) {
    Log::Error(std::string("The font ") + kFontAddresses[index] + " cannot be used, so its text is drawn in " +
               kFontAddresses[other]);
    *font = *stand;
  }
  return font->get();
}

/// What the game's own texts are written in: the printable characters of ASCII. A player's may hold more.
constexpr auto kUsualCharacters = [] {
  std::array<char32_t, U'~' - U' ' + 1> characters{};
  std::iota(characters.begin(), characters.end(), U' ');
  return characters;
}();

/// One pass over all glyphs: the shadow, or the face with its outline under it.
struct Coat {
  /// How far it reaches beyond a glyph's edge, and the width over which it fades there, in ems.
  float growth = 0;
  float blur = 0;
  /// In ems.
  Vec2 offset;
  /// How far the outline reaches beyond the glyph's edge, in ems, and its colour. Drawing it in the face's own pass
  /// halves the triangles and the pixels of outlined text.
  float outline = 0;
  Color outlineColor = kClear;
};

/// `colorAt` is given a glyph and a height above the baseline, in ems.
void AddCoat(Mesh& mesh, const TextLayout& layout, Font& font, const Coat& coat, const auto& colorAt) {
  const float growth = std::min(coat.growth, kWidestOutline);
  const float outline = std::min(coat.outline, kWidestOutline);
  const float blur = std::min(coat.blur, 2 * (kWidestOutline - growth));
  const float reach = std::max(growth, outline) + blur / 2 + kEdgeRoom;
  const glm::vec4 detail(Font::FieldValue(growth), blur * Font::kFieldSlope, Font::kFieldSlope * font.AtlasEms(),
                         Font::FieldValue(outline));

  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.character == U'\n') continue;
    const Font::GlyphPicture& picture = font.Picture(glyph.character);
    if (picture.ink.IsEmpty()) continue;

    const Rect shown = picture.field.Intersection({picture.ink.min - reach, picture.ink.max + reach});
    const auto uvOf = [&](Vec2 point) { return picture.uv.At((point - picture.field.min) / picture.field.Size()); };
    const auto place = [&](Vec2 point) { return glyph.pen + (point + coat.offset) * layout.size; };
    const std::size_t first = mesh.vertices.size();
    mesh.AddQuad({place(shown.min), place(shown.max)}, {uvOf(shown.min), uvOf(shown.max)}, {}, detail);
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
      vertex.color = colorAt(glyph, (vertex.position.y - glyph.pen.y) / layout.size);
      vertex.detailColor = coat.outlineColor;
    }
  }
}

bool IsNone(std::string_view text) { return text.empty() || text == "none"; }

/// Reads "colour rest", and answers the rest.
std::optional<std::string_view> ReadColor(std::string_view text, Color& color) {
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::optional<Color> parsed = Color::Parse(text.substr(0, end));
  if (!parsed) return std::nullopt;
  color = *parsed;
  return text.substr(std::min(text.find_first_not_of(' ', end), text.size()));
}

/// Reads "colour number...", and answers the numbers; none when it is anything else.
std::vector<float> ReadColorAndNumbers(std::string_view text, Color& color) {
  const std::optional<std::string_view> rest = ReadColor(text, color);
  return (rest ? ParseNumbers(*rest) : std::nullopt).value_or(std::vector<float>());
}
}  // namespace

bool ParseProperty(std::string_view text, TextOutline& value, Node&) {
  value = {};
  const std::vector<float> numbers = ReadColorAndNumbers(text, value.color);
  if (numbers.size() != 1) return IsNone(text);
  value.width = numbers[0];
  return true;
}

bool ParseProperty(std::string_view text, TextShadow& value, Node&) {
  value = {};
  const std::vector<float> numbers = ReadColorAndNumbers(text, value.color);
  if (numbers.size() != 2 && numbers.size() != 3) return IsNone(text);
  value.offset = {numbers[0], numbers[1]};
  value.blur = numbers.size() == 3 ? numbers[2] : 0;
  return true;
}

bool ParseProperty(std::string_view text, TextGradient& value, Node&) {
  value = {};
  const std::optional<std::string_view> rest = ReadColor(text, value.top);
  return rest ? ReadColor(*rest, value.bottom) == "" : IsNone(text);
}

void Text::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties("text", text_);
  properties("font", typeface_);
  properties("size", style_.size);
  properties("minSize", style_.minSize);
  properties("shrink", style_.shrink);
  properties("wrap", wrap_);
  properties("markup", style_.markup);
  properties("align", style_.align);
  properties("valign", style_.verticalAlign);
  properties("lineHeight", style_.lineHeight);
  properties("spacing", style_.spacing);
  properties("outline", outline_);
  properties("shadow", shadow_);
  properties("gradient", gradient_);
}

void Text::DrawGlyphsAhead() {
  for (const Typeface typeface : {Typeface::Heading, Typeface::Body}) {
    if (Font* font = FontOf(typeface)) font->PrepareAhead({kUsualCharacters.data(), kUsualCharacters.size()});
  }
}

std::string Text::PlainText() const { return style_.markup ? WithoutMarkup(text_) : text_; }

TextLayout Text::LayOut(const Rect& box, bool shrink) const {
  Font* font = FontOf(typeface_);
  if (!font || style_.size <= 0) return {};
  TextStyle style = style_;
  style.shrink = shrink;
  style.wrap = wrap_.value_or(typeface_ == Typeface::Body);
  style.margin = outline_.width / style_.size;
  return TextLayout::Of(text_, *font, style, box);
}

const TextLayout& Text::Layout() const {
  const Rect box = OwnerNode().LocalRect();
  if (!layout_ || layoutBox_ != box) {
    layout_ = LayOut(box, style_.shrink);
    layoutBox_ = box;
  }
  return *layout_;
}

Vec2 Text::PreferredSize() const {
  if (!preferredSize_) preferredSize_ = LayOut({}, /*shrink=*/false).extent;
  return *preferredSize_;
}

float Text::PreferredHeight(float width) const {
  return width >= PreferredSize().x ? PreferredSize().y : LayOut({{}, {width, 0}}, /*shrink=*/false).extent.y;
}

Rect Text::CaretAt(std::size_t offset) const {
  const TextLayout& layout = Layout();
  const auto glyph = std::ranges::lower_bound(layout.glyphs, offset, {}, &TextLayout::Glyph::offset);
  const Vec2 pen = glyph == layout.glyphs.end() ? layout.endPen : glyph->pen;
  const Font* font = FontOf(typeface_);
  return Rect::Around(pen + Vec2(0, font ? font->CapHeight() * layout.size / 2 : 0), {0, layout.size});
}

Rect Text::InkRect() const {
  const TextLayout& layout = Layout();
  Font* font = FontOf(typeface_);
  std::optional<Rect> ink;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (!font || glyph.character == U'\n') continue;
    const Rect& shape = font->Picture(glyph.character).ink;
    if (shape.IsEmpty()) continue;
    const Rect placed{glyph.pen + shape.min * layout.size, glyph.pen + shape.max * layout.size};
    ink = ink ? Rect{glm::min(ink->min, placed.min), glm::max(ink->max, placed.max)} : placed;
  }
  if (!ink) return {};
  // As the mesh draws it: in ems of the set size, at the size that the layout shrank to.
  const float outline = outline_.color.a > 0 ? std::min(outline_.width / style_.size, kWidestOutline) * layout.size : 0;
  return {ink->min - outline, ink->max + outline};
}

Paint Text::UsualPaint() const {
  Font* font = FontOf(typeface_);
  return {&shaders::kLettering, font ? font->Atlas().get() : nullptr};
}

void Text::BuildMesh(Mesh& mesh) {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return;
  Font& font = *FontOf(typeface_);
  std::vector<char32_t> characters;
  characters.reserve(layout.glyphs.size());
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.character != U'\n') characters.push_back(glyph.character);
  }
  font.Prepare(characters);
  const float em = style_.size;
  const auto plain = [this](const Color& color) {
    return [faded = color.WithAlpha(color.a * Alpha())](const TextLayout::Glyph&, float) { return faded; };
  };

  const float growth = outline_.color.a > 0 ? outline_.width / em : 0;
  if (shadow_.color.a > 0)
    AddCoat(mesh, layout, font, {growth, shadow_.blur / em, shadow_.offset / em}, plain(shadow_.color));
  const Color outline = growth > 0 ? outline_.color.WithAlpha(outline_.color.a * Alpha()) : kClear;
  AddCoat(mesh, layout, font, {.outline = growth, .outlineColor = outline},
          [&](const TextLayout::Glyph& glyph, float height) {
            if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * Alpha());
            return GetColor() *
                   Color::Lerp(gradient_.bottom, gradient_.top, std::clamp(height / font.CapHeight(), 0.f, 1.f));
          });
}
