// The loose assets that ship with the game, by address and type. An address is the path of the source under content/
// without its extension: "BingoTemp/Sound/bgm", or "BingoTemp/Sprite/Atlas/ItemTypes/Coin" for a sprite of the atlas
// "ItemTypes". Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_types.h"
#include "platform/assets/pending.h"

namespace Assets {

/// The asset; the same object each time while it is in memory. A missing or malformed one is logged and gives null.
template <AssetType T>
AssetRef<T> Load(std::string_view address);

/// As Load(), for an asset that need not exist: only a malformed one is logged.
template <AssetType T>
AssetRef<T> Find(std::string_view address);

/// As Find(), on a later frame.
template <AssetType T>
Pending<AssetRef<T>> FindLater(std::string address) {
  return Pending<AssetRef<T>>([address = std::move(address)] { return Find<T>(address); });
}

/// An asset that a layout names: from a loaded bundle when one holds it, and otherwise as Find().
template <AssetType T>
AssetRef<T> Resolve(std::string_view address);

/// Every sprite of a folder, ordered by name.
std::vector<AssetRef<Sprite>> LoadAtlas(std::string_view folder);

/// The addresses of all layouts in and below `folder`, sorted. The empty folder stands for everything.
std::vector<std::string> ListLayouts(std::string_view folder = {});

/// Drops the assets that nothing holds. It is cheap: it reads no file and walks only what is in memory.
void FreeUnused();

/// Searches another folder of baked assets, ahead of the shipped one, for the rest of the run.
void AddFolder(const std::filesystem::path& folder);

/// Adds the baked tests/content. For tests and the test driver: that folder is not installed with the game.
void AddTestContent();

}  // namespace Assets
