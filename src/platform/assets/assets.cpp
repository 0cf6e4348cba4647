/*
 * Looks assets up by address in the stores that LoadedStores holds. Load() and Find() search its
 * folder stores alone, while Resolve() searches All(); each of them gives null when nothing is
 * found. LoadAtlas() and ListLayouts() walk the folder stores themselves.
 */
#include "platform/assets/assets.h"

#include <set>

#include "platform/assets/baked_format.h"
#include "platform/assets/loaded_stores.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"

namespace Assets {

template <AssetType T>
AssetRef<T> Load(std::string_view address) {
  const auto asset = FindInStores<T>(LoadedStores::I().Folders(), std::string(address));
  // An empty result means that no store has the address. A result that holds null is a malformed
  // asset, which its store has logged already.
  if (!asset) Log::Error("Cannot load " + std::string(address) + ": there is no such asset");
  return asset.value_or(nullptr);
}

template <AssetType T>
AssetRef<T> Find(std::string_view address) {
  return FindInStores<T>(LoadedStores::I().Folders(), std::string(address)).value_or(nullptr);
}

template <AssetType T>
AssetRef<T> Resolve(std::string_view address) {
  return FindInStores<T>(LoadedStores::I().All(), std::string(address)).value_or(nullptr);
}

#define INSTANTIATE(T)                            \
  template AssetRef<T> Load<T>(std::string_view); \
  template AssetRef<T> Find<T>(std::string_view); \
  template AssetRef<T> Resolve<T>(std::string_view);
FOR_EACH_ASSET_TYPE(INSTANTIATE)
#undef INSTANTIATE

std::vector<SpriteRef> LoadAtlas(std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<SpriteRef> sprites;
  for (const auto& store : LoadedStores::I().Folders()) {
    for (const std::string& name : store->SpriteNames(std::string(folder))) {
      if (SpriteRef sprite = Load<Sprite>(std::string(folder) + '/' + name)) sprites.push_back(std::move(sprite));
    }
    // The first store that yields a sprite supplies all the names; later stores are not merged in.
    if (!sprites.empty()) break;
  }
  return sprites;
}

std::vector<std::string> ListLayouts(std::string_view folder) {
  std::set<std::string> addresses;
  for (const auto& store : LoadedStores::I().Folders()) {
    for (std::filesystem::path file : LayoutFilesIn(*store, folder)) {
      // Only the first part of the path counts: "Pieces/Row.xml" is left out,
      // "Shop/Pieces/Row.xml" is listed as "Shop/Pieces/Row".
      if (*file.begin() != BakedFormat::kPiecesFolder) addresses.insert(file.replace_extension());
    }
  }
  return {addresses.begin(), addresses.end()};
}

void FreeUnused() { LoadedStores::I().FreeUnused(); }

void AddFolder(const std::filesystem::path& folder) { LoadedStores::I().AddFolder(folder); }

void AddTestContent() { AddFolder(Folders::Shipped().parent_path() / "test-assets"); }

}  // namespace Assets
