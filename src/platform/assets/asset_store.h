// Makes assets of the files of one source, and keeps them so that each is in memory once.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/assets/asset_types.h"
#include "platform/assets/file_source.h"
#include "platform/render/sprite.h"

class AssetStore {
 public:
  explicit AssetStore(std::unique_ptr<FileSource> source) : source_(std::move(source)) {}

  const FileSource& Source() const { return *source_; }

  /// Nothing when the store has no such asset. Null, with the fault logged, when it is malformed.
  template <AssetType T>
  std::optional<AssetRef<T>> Find(const std::string& address);

  /// Sorted.
  std::vector<std::string> SpriteNames(const std::string& folder);

  /// Drops the assets that only the store holds.
  void FreeUnused();

 private:
  /// A sprite without its texture.
  struct IndexEntry {
    std::string textureFile;
    Sprite sprite;
    /// Its left, top, width and height in pixels as the index has them, to be told of as they stand.
    std::array<std::string, 4> storedPixels;
    /// Its line is damaged, which has been told of: it is drawn blank.
    bool isRefused = false;
  };
  using SpriteIndex = std::map<std::string, IndexEntry>;

  template <class T>
  using Loaded = std::map<std::string, AssetRef<T>>;

  /// As Find(), but a fault is thrown.
  template <AssetType T>
  std::optional<AssetRef<T>> Load(const std::string& address);
  template <AssetType T>
  AssetRef<T> Keep(const std::string& key, const auto& make);

  /// Reads what it can of the line: the name whatever else is damaged. False when the line is damaged or its
  /// rectangle is empty.
  static bool ReadIndexLine(const std::string& line, IndexEntry& entry);
  const SpriteIndex& IndexOf(const std::string& folder);
  /// A blank in place of a picture that cannot be shown, so that the screens that show it still open.
  static TextureRef Blank(const std::string& name);
  const IndexEntry* FindEntry(const std::string& address);
  TextureRef TextureOf(const IndexEntry& entry);

  std::unique_ptr<FileSource> source_;
  std::map<std::string, SpriteIndex> indexes_;
  /// Each kind comes before the kinds that it holds, so that one pass frees a whole chain.
  std::tuple<Loaded<LayoutTemplate>, Loaded<Sprite>, Loaded<Texture>, Loaded<AudioClip>, Loaded<Font>,
             Loaded<TextAsset>>
      loaded_;
};

/// Applies a macro to each kind of asset, for the files that instantiate templates.
#define FOR_EACH_ASSET_TYPE(APPLY) \
  APPLY(LayoutTemplate) APPLY(Sprite) APPLY(Texture) APPLY(AudioClip) APPLY(Font) APPLY(TextAsset)
