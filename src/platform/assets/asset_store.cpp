#include "platform/assets/asset_store.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/assets/baked_format.h"
#include "platform/assets/layout_template.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/font.h"
#include "platform/scene/log.h"

namespace {

namespace fs = std::filesystem;

/// For the kinds of asset that are one file each: how that file may be named, and how it is read.
template <class T>
struct FileAsset;

template <>
struct FileAsset<LayoutTemplate> {
  static constexpr std::array kExtensions = {BakedFormat::kLayoutExtension};
  static constexpr auto Decode = LayoutTemplate::FromXml;
};

template <>
struct FileAsset<AudioClip> {
  static constexpr std::array kExtensions = {BakedFormat::kSoundExtension};
  static constexpr auto Decode = AudioClip::FromBytes;
};

template <>
struct FileAsset<Font> {
  static constexpr std::array kExtensions = {BakedFormat::kFontExtension};
  static FontRef Decode(const std::string&, std::string bytes) {
    if (FontRef font = Font::FromBytes(std::move(bytes))) return font;
    throw std::runtime_error("it is not a font");
  }
};

template <>
struct FileAsset<TextAsset> {
  static constexpr auto kExtensions =
      std::to_array<std::string_view>({BakedFormat::kTableExtension, ".txt", ".json", ".html", ""});
  static AssetRef<TextAsset> Decode(const std::string& address, std::string bytes) {
    return std::make_shared<TextAsset>(TextAsset{fs::path(address).filename(), std::move(bytes)});
  }
};

/// The size of the blank that stands in for a picture that cannot be read.
constexpr PixelSize kBlankSize{1, 1};

std::istream& operator>>(std::istream& input, Vec2& vector) { return input >> vector.x >> vector.y; }

/// The most of a damaged line that its log line quotes.
constexpr std::size_t kMostQuotedBytes = 120;
/// The damaged lines of an index that are told of one by one; the rest are counted.
constexpr int kMostToldLines = 5;
/// The most sprites that an index may hold: some sixty times the most that any of the game's own holds. The index is
/// held in memory whole, at some hundred bytes a sprite.
constexpr std::size_t kMostSprites = 4096;

/// A finite number that is the whole of `text`.
std::optional<float> ReadNumber(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

void LogFault(const std::string& address, const std::exception& fault) {
  Log::Error("Cannot load " + address + ": " + fault.what());
}

}  // namespace

template <AssetType T>
AssetRef<T> AssetStore::Keep(const std::string& key, const auto& make) {
  Loaded<T>& loaded = std::get<Loaded<T>>(loaded_);
  if (const auto kept = loaded.find(key); kept != loaded.end()) return kept->second;
  AssetRef<T> asset = make();
  if (asset) loaded.emplace(key, asset);
  return asset;
}

template <AssetType T>
std::optional<AssetRef<T>> AssetStore::Load(const std::string& address) {
  for (const std::string_view extension : FileAsset<T>::kExtensions) {
    const std::string file = address + std::string(extension);
    if (source_->Has(file)) return Keep<T>(file, [&] { return FileAsset<T>::Decode(address, source_->Read(file)); });
  }
  return std::nullopt;
}

template <>
std::optional<TextureRef> AssetStore::Load<Texture>(const std::string& address) {
  const IndexEntry* const entry = FindEntry(address);
  if (!entry) return std::nullopt;
  if (entry->isRefused) return Blank(entry->textureFile);
  TextureRef texture = TextureOf(*entry);
  if (texture->Size().ToVec2() != entry->sprite.pixels.Size()) {
    throw std::runtime_error("it is part of an atlas; give it format=\"texture\"");
  }
  return texture;
}

template <>
std::optional<SpriteRef> AssetStore::Load<Sprite>(const std::string& address) {
  const IndexEntry* const entry = FindEntry(address);
  if (!entry) return std::nullopt;
  return Keep<Sprite>(address, [&] {
    auto sprite = std::make_shared<Sprite>(entry->sprite);
    sprite->texture = entry->isRefused ? Blank(entry->textureFile) : TextureOf(*entry);
    // Drawn, it would show a sliver of whatever lies beside it, so it shows as a blank, as a picture that is cut short
    // does. The blank that stands in for a page that is missing has been told of already.
    const Rect page{{}, sprite->texture->Size().ToVec2()};
    const Rect& pixels = sprite->pixels;
    if (sprite->texture->Size() != kBlankSize && (pixels.min.x < page.min.x || pixels.min.y < page.min.y ||
                                                  pixels.max.x > page.max.x || pixels.max.y > page.max.y)) {
      const auto& [left, top, width, height] = entry->storedPixels;
      Log::Error(fmt::format("The sprite {} lies at {} {}, {} by {} pixels, outside its page {}, {} by {}", address,
                             left, top, width, height, entry->textureFile, page.max.x, page.max.y));
      sprite->texture = Blank(entry->textureFile);
    }
    if (sprite->texture->Size() == kBlankSize) sprite->pixels = {{}, kBlankSize.ToVec2()};
    return sprite;
  });
}

template <AssetType T>
std::optional<AssetRef<T>> AssetStore::Find(const std::string& address) {
  try {
    return Load<T>(address);
  } catch (const std::runtime_error& fault) {
    LogFault(address, fault);
    return nullptr;
  }
}

#define INSTANTIATE(T) template std::optional<AssetRef<T>> AssetStore::Find<T>(const std::string&);
FOR_EACH_ASSET_TYPE(INSTANTIATE)
#undef INSTANTIATE

std::vector<std::string> AssetStore::SpriteNames(const std::string& folder) {
  std::vector<std::string> names;
  try {
    for (const auto& [name, entry] : IndexOf(folder)) names.push_back(name);
  } catch (const std::runtime_error& fault) {
    LogFault(folder, fault);
  }
  return names;
}

void AssetStore::FreeUnused() {
  const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::apply([&](auto&... loaded) { (std::erase_if(loaded, isUnused), ...); }, loaded_);
}

bool AssetStore::ReadIndexLine(const std::string& line, IndexEntry& entry) {
  std::istringstream fields(line);
  Sprite& sprite = entry.sprite;
  fields >> sprite.name >> entry.textureFile;
  for (std::string& field : entry.storedPixels) fields >> field;
  Insets& border = sprite.border;
  fields >> sprite.size >> border.left >> border.top >> border.right >> border.bottom;
  std::array<float, 4> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::optional<float> number = ReadNumber(entry.storedPixels[i]);
    if (!number) return false;
    pixels[i] = *number;
  }
  sprite.pixels.min = {pixels[0], pixels[1]};
  sprite.pixels.max = sprite.pixels.min + Vec2(pixels[2], pixels[3]);
  return fields && !sprite.pixels.IsEmpty();
}

const AssetStore::SpriteIndex& AssetStore::IndexOf(const std::string& folder) {
  static const SpriteIndex kEmpty;
  if (const auto index = indexes_.find(folder); index != indexes_.end()) return index->second;
  const std::string file = fs::path(folder) / BakedFormat::kSpriteIndex;
  if (!source_->Has(file)) return kEmpty;

  SpriteIndex index;
  int damagedLines = 0;
  std::istringstream lines(source_->Read(file));
  for (std::string line; std::getline(lines, line);) {
    IndexEntry entry;
    const bool isSound = ReadIndexLine(line, entry);
    if (entry.sprite.name.empty()) continue;
    if (index.size() == kMostSprites && !index.contains(entry.sprite.name)) {
      Log::Error(fmt::format("{} names over {} sprites; the rest are left out", file, kMostSprites));
      break;
    }
    entry.textureFile = fs::path(folder) / entry.textureFile;
    // A damaged line costs its own sprite only, which every screen that shows it draws blank.
    if (!isSound && ++damagedLines <= kMostToldLines) {
      Log::Error(fmt::format("The sprite {}/{} is drawn blank, as its line in {} is damaged: \"{}\"", folder,
                             entry.sprite.name, file, line.substr(0, kMostQuotedBytes)));
    }
    entry.isRefused = !isSound;
    index[entry.sprite.name] = std::move(entry);
  }
  if (damagedLines > kMostToldLines) {
    const int untold = damagedLines - kMostToldLines;
    Log::Error(fmt::format("{} has {} more damaged {}, and {} sprites are drawn blank", file, untold,
                           untold == 1 ? "line" : "lines", untold == 1 ? "its" : "their"));
  }
  return indexes_[folder] = std::move(index);
}

const AssetStore::IndexEntry* AssetStore::FindEntry(const std::string& address) {
  const fs::path path = address;
  const SpriteIndex& index = IndexOf(path.parent_path());
  const auto entry = index.find(path.filename());
  return entry == index.end() ? nullptr : &entry->second;
}

TextureRef AssetStore::TextureOf(const IndexEntry& entry) {
  const std::string& file = entry.textureFile;
  return Keep<Texture>(file, [&] {
    std::string bytes;
    try {
      if (source_->Has(file)) bytes = source_->Read(file);
    } catch (const std::runtime_error&) {
      // A page that cannot be read is as damaged as one that does not decode, and is told of below.
    }
    if (TextureRef texture = Texture::FromEncoded(std::move(bytes), file)) return texture;
    Log::Error("The picture " + file + " is missing or damaged");
    return Blank(file);
  });
}

TextureRef AssetStore::Blank(const std::string& name) { return Texture::FromBitmap(Bitmap(kBlankSize), name); }
