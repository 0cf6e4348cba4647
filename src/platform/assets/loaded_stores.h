// The stores that assets are looked for in: the folders of loose assets, and the bundles that are loaded just now.
#pragma once

#include <memory>
#include <vector>

#include "platform/assets/asset_store.h"

using AssetStores = std::vector<std::shared_ptr<AssetStore>>;

/// Every list has the newest store first.
class LoadedStores {
 public:
  static LoadedStores& I();
  LoadedStores();

  void AddFolder(const std::filesystem::path& folder);
  /// It counts for as long as somebody else holds it.
  void AddBundle(const std::shared_ptr<AssetStore>& store);

  const AssetStores& Folders() const { return folders_; }
  AssetStores Bundles() const;
  /// The bundles, then the folders.
  AssetStores All() const;

  /// Drops the assets that only a store holds.
  void FreeUnused();
  /// Nodes hold their assets until the end of the frame that destroys them, so FreeUnused() is repeated then.
  static void EndFrame();

 private:
  AssetStores folders_;
  std::vector<std::weak_ptr<AssetStore>> bundles_;
};

/// The answer of the first store that has the asset.
template <AssetType T>
std::optional<AssetRef<T>> FindInStores(const AssetStores& stores, const std::string& address) {
  for (const auto& store : stores) {
    if (auto asset = store->Find<T>(address)) return asset;
  }
  return std::nullopt;
}

/// The layout files of a store, pieces included, in and below `folder`.
std::vector<std::string> LayoutFilesIn(const AssetStore& store, std::string_view folder);
