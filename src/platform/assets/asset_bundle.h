// Asset bundles: zip files that each hold the assets of one folder or one layout, so that they can be updated apart
// from the game. The manifest, itself a bundle, lists them and says which need which. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_types.h"
#include "platform/assets/pending.h"

class AssetBundle;
class AssetStore;
using AssetBundleRef = std::shared_ptr<AssetBundle>;

class BundleManifest {
 public:
  /// Nothing when `text` is not a manifest.
  static std::optional<BundleManifest> Parse(std::string_view text);

  /// The file names of all bundles, sorted: "bingotemp_sound.bundle".
  std::vector<std::string> BundleNames() const;
  /// Every bundle that `name` needs, directly or not.
  std::vector<std::string> DependenciesOf(const std::string& name) const;

 private:
  std::map<std::string, std::vector<std::string>> dependencies_;
};

/// While a bundle is loaded, layouts take the sprites and pieces that it holds from it.
class AssetBundle {
 public:
  /// A missing or damaged bundle is logged and gives null.
  static AssetBundleRef FromFile(const std::filesystem::path& file);
  static AssetBundleRef FromMemory(std::string bytes, std::string name);
  static Pending<AssetBundleRef> FromFileLater(std::filesystem::path file);

  AssetBundle(std::string name, std::shared_ptr<AssetStore> store, std::vector<std::string> folders);

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return store_ != nullptr; }

  /// An asset by its name within the bundle's folder: "bgm", or "ItemTypes/Coin" for a sprite of an atlas. Null when
  /// there is none, or when it is malformed; either is logged, once.
  template <AssetType T>
  AssetRef<T> Find(std::string_view name) const;

  /// Nothing unless this is the manifest bundle.
  std::optional<BundleManifest> Manifest() const;

  /// Closes the bundle, as letting go of it does. Assets taken from it last for as long as they are held.
  void Unload() { store_.reset(); }

 private:
  std::string name_;
  std::shared_ptr<AssetStore> store_;
  std::vector<std::string> folders_;
};
