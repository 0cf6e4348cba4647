#include "platform/render/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include <SDL_thread.h>
#include <SDL_ttf.h>

#include "core/tasks/work_ahead.h"
#include "platform/render/distance_field.h"
#include "platform/render/gl/sdl_surface.h"
#include "platform/render/gl/texture_storage.h"
#include "platform/scene/log.h"

namespace {
constexpr int kTexelsPerEm = 64;
constexpr int kPixelsPerEm = kTexelsPerEm * kPixelsPerFieldCell;
/// Room for some five hundred glyphs.
constexpr int kAtlasSide = 1536;
constexpr char32_t kStandIn = U'?';

/// A glyph's field, bottom row first.
struct Field {
  PixelSize size;
  std::vector<std::uint8_t> texels;
};

/// Fields packed in rows. They wait in memory until the atlas is next drawn with.
class AtlasStorage : public TextureStorage {
 public:
  AtlasStorage() : TextureStorage({kAtlasSide, kAtlasSide}) {}

  /// Answers its texture coordinates; nothing when the atlas is full.
  std::optional<Rect> Add(Field field) {
    const glm::ivec2 size(field.size.width, field.size.height);
    if (next_.x + size.x > kAtlasSide) next_ = {0, rowTop_};
    if (next_.y + size.y > kAtlasSide) return std::nullopt;
    const glm::ivec2 corner = next_;
    next_.x += size.x;
    rowTop_ = std::max(rowTop_, corner.y + size.y);
    waiting_.emplace_back(corner, std::move(field));
    return Rect{Vec2(corner) / float{kAtlasSide}, Vec2(corner + size) / float{kAtlasSide}};
  }

 private:
  bool Create(ReducedCopies* /*copies*/, Deadline /*deadline*/) override {
    MakeBlank();
    return true;
  }

  /// The blank atlas is made on the loader's thread, some 6 ms of the driver clearing fresh memory; the fields that
  /// wait go in with Refresh(), as ever.
  bool IsLoadable() const override { return true; }
  bool KeepsItsPixels() const override { return false; }
  Work LoadElsewhere() override {
    return [](ReducedCopies* /*copies*/, const std::function<bool()>& /*isWanted*/) {
      MakeBlank();
      return true;
    };
  }

  static void MakeBlank() {
    const std::vector<std::uint8_t> blank(kAtlasSide * kAtlasSide);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, kAtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  }

  void Refresh() override {
    for (const auto& [corner, field] : std::exchange(waiting_, {})) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, field.size.width, field.size.height, GL_RED,
                      GL_UNSIGNED_BYTE, field.texels.data());
    }
  }

  glm::ivec2 next_;
  int rowTop_ = 0;
  std::vector<std::pair<glm::ivec2, Field>> waiting_;
};

/// The field of the part `ink` of a rendered glyph, which lies `margin` texels in from the field's bottom left.
Field MakeField(const SDL_Surface& glyph, const SDL_Rect& ink, int margin) {
  const auto texelsFor = [&](int pixels) {
    return (pixels + kPixelsPerFieldCell - 1) / kPixelsPerFieldCell + 2 * margin;
  };
  Field field{{texelsFor(ink.w), texelsFor(ink.h)}};
  const int width = field.size.width * kPixelsPerFieldCell;
  const int inset = margin * kPixelsPerFieldCell;

  std::vector<std::uint8_t> coverage(width * field.size.height * kPixelsPerFieldCell);
  for (int row = 0; row < ink.h; ++row) {
    const auto* from = static_cast<const std::uint8_t*>(glyph.pixels) + (ink.y + ink.h - 1 - row) * glyph.pitch + ink.x;
    std::copy_n(from, ink.w, &coverage[(inset + row) * width + inset]);
  }

  for (const float distance : SignedDistances(coverage, field.size.width, field.size.height, margin)) {
    const float value = std::clamp(Font::FieldValue(distance / kTexelsPerEm), 0.f, 1.f);
    field.texels.push_back(static_cast<std::uint8_t>(std::lround(value * UINT8_MAX)));
  }
  return field;
}

/// Runs `work` for each index from 0 to `count`, spread over a few threads.
void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& work) {
  constexpr std::size_t kMostThreads = 8;
  std::atomic<std::size_t> next = 0;
  const auto share = [&] {
    for (std::size_t i = next++; i < count; i = next++) work(i);
  };
  const std::size_t helpers =
      std::min({count, kMostThreads, std::size_t{std::max(1u, std::thread::hardware_concurrency())}}) - 1;
  std::vector<std::jthread> threads;
  try {
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(share);
  } catch (const std::system_error&) {
    // Fewer threads share the work.
  }
  share();
}

/// The smallest rectangle around the covered pixels of a surface with one byte to a pixel.
SDL_Rect InkOf(const SDL_Surface& glyph) {
  int left = glyph.w, right = 0, top = glyph.h, bottom = 0;
  for (int y = 0; y < glyph.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(glyph.pixels) + y * glyph.pitch;
    for (int x = 0; x < glyph.w; ++x) {
      if (row[x] == 0) continue;
      if (x < left) left = x;
      if (x >= right) right = x + 1;
      if (y < top) top = y;
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

class TrueTypeFont final : public Font {
 public:
  explicit TrueTypeFont(std::string bytes) : bytes_(std::move(bytes)), started_(TTF_Init() == 0) {
    if (!started_ || bytes_.empty()) return;
    font_ = OpenFace();
    if (!font_) return;
    capHeight_ = Ems(MetricsOf(U'H').top);

    auto storage = std::make_unique<AtlasStorage>();
    storage_ = storage.get();
    atlas_ =
        std::make_shared<Texture>(std::move(storage), PixelSize{kAtlasSide, kAtlasSide}, /*opaque=*/false, "glyphs");
  }

  ~TrueTypeFont() override {
    StopAhead();
    if (font_) TTF_CloseFont(font_);
    if (started_) TTF_Quit();
  }

  bool IsOpen() const { return font_ != nullptr; }
  float CapHeight() const override { return capHeight_; }
  float Advance(char32_t character) override { return Ems(MetricsOf(character).advance); }
  const TextureRef& Atlas() override { return atlas_; }
  float AtlasEms() const override { return float{kAtlasSide} / kTexelsPerEm; }

  float Kerning(char32_t left, char32_t right) override {
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = MeasureKerning(left, right);
    return entry->second;
  }

  const GlyphPicture& Picture(char32_t character) override {
    const char32_t shown = MetricsOf(character).shown;
    if (const auto found = pictures_.find(shown); found != pictures_.end()) return found->second;
    const std::array missing{shown};
    TakeAhead(missing);
    const auto [entry, isNew] = pictures_.try_emplace(shown);
    if (isNew) {
      Drawn drawn = Draw(font_, shown);
      MakeFieldOf(drawn);
      entry->second = Place(drawn);
    }
    return entry->second;
  }

  void Prepare(std::span<const char32_t> characters) override {
    // In the order that Picture() would meet them, so that the atlas is laid out the same.
    std::vector<char32_t> missing;
    for (const char32_t character : characters) {
      const char32_t shown = MetricsOf(character).shown;
      if (!pictures_.contains(shown) && std::ranges::find(missing, shown) == missing.end()) missing.push_back(shown);
    }
    TakeAhead(missing);
    std::vector<Drawn> fresh;
    for (const char32_t shown : missing) {
      if (!pictures_.contains(shown)) fresh.push_back(Draw(font_, shown));
    }
    if (fresh.empty()) return;
    ForEachAtOnce(fresh.size(), [&](std::size_t i) { MakeFieldOf(fresh[i]); });
    for (Drawn& drawn : fresh) pictures_.emplace(drawn.character, Place(drawn));
  }

  void PrepareAhead(std::u32string_view characters) override {
    if (std::exchange(askedAhead_, true)) return;
    TTF_Font* face = OpenFace();
    if (!face) return;
    aheadFace_ = face;
    auto make = [face, drawn = std::u32string()](const char32_t& character) mutable {
      return DrawAhead(face, character, drawn);
    };
    ahead_ = std::make_unique<Ahead>(std::span(characters), std::move(make));
  }

 private:
  /// In pixels.
  struct Metrics {
    /// The character itself, or its stand-in.
    char32_t shown = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
  };

  static float Ems(int pixels) { return static_cast<float>(pixels) / kPixelsPerEm; }

  static Metrics Measure(TTF_Font* face, char32_t character) {
    Metrics metrics{.shown = TTF_GlyphIsProvided32(face, character) ? character : kStandIn};
    TTF_GlyphMetrics32(face, metrics.shown, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
  }

  const Metrics& MetricsOf(char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(character);
    if (isNew) entry->second = Measure(font_, character);
    return entry->second;
  }

  /// Modern fonts keep their kerning where only shaping finds it, so the pair is measured with it and without.
  float MeasureKerning(char32_t left, char32_t right) {
    if (std::min(left, right) <= U' ' || std::max(left, right) > UINT16_MAX) return 0;
    const auto width = [&](bool kerned) {
      const std::array<Uint16, 3> pair{static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
      int pixels = 0;
      TTF_SetFontKerning(font_, kerned);
      TTF_SizeUNICODE(font_, pair.data(), &pixels, nullptr);
      return Ems(pixels);
    };
    return width(true) - width(false);
  }

  /// A glyph on its way to the atlas.
  struct Drawn {
    char32_t character = 0;
    SurfacePtr glyph;
    SDL_Rect ink{};
    std::optional<Field> field;
  };

  /// Texels of field around the ink.
  static int Margin() { return static_cast<int>(std::ceil(kFieldReach * kTexelsPerEm)); }

  /// The picture of the glyph, which a face can only draw one at a time; no field yet.
  static Drawn Draw(TTF_Font* face, char32_t character) {
    Drawn drawn{character, SurfacePtr(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}))};
    if (drawn.glyph) drawn.ink = InkOf(*drawn.glyph);
    return drawn;
  }

  static void MakeFieldOf(Drawn& drawn) {
    if (!SDL_RectEmpty(&drawn.ink)) drawn.field = MakeField(*drawn.glyph, drawn.ink, Margin());
  }

  /// A glyph drawn ahead, and the metrics of the character that it was drawn for. No glyph when it was drawn before.
  struct Made {
    char32_t character = 0;
    Metrics metrics;
    std::optional<Drawn> drawn;
  };
  using Ahead = WorkAhead<char32_t, Made>;

  /// On the thread that draws ahead, with a face of its own. `drawn` holds the glyphs that it drew, each once, as
  /// Picture() draws them.
  static Made DrawAhead(TTF_Font* face, char32_t character, std::u32string& drawn) {
    // The thread draws with the time that the game's own threads leave, since a glyph needed sooner is drawn at once.
    if (drawn.empty()) SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    Made made{character, Measure(face, character)};
    if (drawn.find(made.metrics.shown) != std::u32string::npos) return made;
    drawn += made.metrics.shown;
    made.drawn = Draw(face, made.metrics.shown);
    MakeFieldOf(*made.drawn);
    made.drawn->glyph.reset();
    return made;
  }

  /// Each with its own reader of the bytes, and drawing glyphs as they are meant to be read.
  TTF_Font* OpenFace() const {
    TTF_Font* face =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), SDL_TRUE, kPixelsPerEm);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
  }

  /// Places what was drawn ahead in the atlas, after keeping the thread from drawing `missing`, which the caller draws
  /// unless the thread has.
  void TakeAhead(std::span<const char32_t> missing) {
    if (!ahead_) return;
    if (!missing.empty()) ahead_->Withdraw(missing);
    for (Made& made : ahead_->Take()) {
      metrics_.try_emplace(made.character, made.metrics);
      if (made.drawn && !pictures_.contains(made.drawn->character))
        pictures_.emplace(made.drawn->character, Place(*made.drawn));
    }
    if (ahead_->IsDone()) StopAhead();
  }

  /// The face is closed here, on the thread that opens faces, which must not do both at once.
  void StopAhead() {
    ahead_.reset();
    if (aheadFace_) TTF_CloseFont(std::exchange(aheadFace_, nullptr));
  }

  GlyphPicture Place(Drawn& drawn) {
    if (!drawn.field) return {};
    const Vec2 fieldSize = drawn.field->size.ToVec2() / float{kTexelsPerEm};
    const std::optional<Rect> uv = storage_->Add(*std::move(drawn.field));
    if (!uv) {
      Log::Warning("A font has no room for more glyphs");
      return {};
    }

    // The surface starts at the pen and the ascent, unless the glyph reaches out beyond them.
    const SDL_Rect& ink = drawn.ink;
    const Metrics& metrics = MetricsOf(drawn.character);
    const int baseline = std::max(TTF_FontAscent(font_), metrics.top);
    const Vec2 inkCorner(Ems(ink.x + std::min(metrics.left, 0)), Ems(baseline - ink.y - ink.h));
    const Vec2 fieldCorner = inkCorner - Ems(Margin() * kPixelsPerFieldCell);
    return {{inkCorner, inkCorner + Vec2(Ems(ink.w), Ems(ink.h))}, {fieldCorner, fieldCorner + fieldSize}, *uv};
  }

  /// The open font reads from these.
  std::string bytes_;
  bool started_;
  TTF_Font* font_ = nullptr;
  float capHeight_ = 0;
  TextureRef atlas_;
  AtlasStorage* storage_ = nullptr;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::unordered_map<std::uint64_t, float> kerning_;
  std::unordered_map<char32_t, GlyphPicture> pictures_;
  /// Only the thread that draws ahead uses its face.
  TTF_Font* aheadFace_ = nullptr;
  bool askedAhead_ = false;
  std::unique_ptr<Ahead> ahead_;
};
}  // namespace

FontRef Font::FromBytes(std::string bytes) {
  auto font = std::make_shared<TrueTypeFont>(std::move(bytes));
  return font->IsOpen() ? font : nullptr;
}
