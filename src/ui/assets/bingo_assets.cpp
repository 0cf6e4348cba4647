/*
 * Turns levels, item kinds and names into the folder and asset name under which ResourceManager
 * finds a picture or layout. Three small helpers do the loading: single sprites, sprites out of an
 * atlas, and copies of node layouts. The read-ahead functions have to use the same addresses as
 * the matching load functions, or the later load gains nothing from them.
 */
#include "ui/assets/bingo_assets.h"

#include "core/helpers/string_helper.h"
#include "framework/assets/resource_manager.h"
#include "round_engine/config/bingo_paths.h"

namespace VQPCD {
namespace {

SpriteRef LoadSprite(const std::string& folder, const std::string& name) {
  return ResourceManager::I().LoadAsset<Sprite>(folder, name);
}

SpriteRef LoadFromAtlas(const std::string& atlas, const std::string& name) {
  return ResourceManager::I().LoadMulitSprite(AtlasPath, atlas, name);
}

// Null when the layout cannot be loaded, so callers check it before placing the copy.
Handle<Node> LoadCopy(const std::string& folder, const std::string& name) {
  return ResourceManager::I().LoadAsset<Node>(folder, name);
}

}  // namespace

// Not through the cache of atlas sprites, which would end up holding all thirty pages.
SpriteRef LoadLevelName(int levelName) { return LoadSprite(AtlasPath, "LevelName/" + std::to_string(levelName)); }

SpriteRef LoadLevelMapIcon(int level) { return LoadSprite(LevelMapLevelIcon, std::to_string(level)); }

// Takes in the same folder that LoadLevelMapIcon reads from, so the two must change together.
void ReadAheadLevelMapIcons() { ResourceManager::I().PreloadSprites(LevelMapLevelIcon); }

SpriteRef LoadCropsIcon(int cropId, int level) {
  // The leading colons pick the global CropItemType, whatever this namespace declares under that
  // name.
  return LoadFromAtlas("FarmCrops", ::CropItemType{cropId, level}.ToString());
}

SpriteRef LoadGiftIcon(int boxType) { return LoadFromAtlas("GiftIcon", std::to_string(boxType)); }

// A gift box is found by its number and an ItemType by its name, so renumbering GiftBoxType would
// change which picture is shown. Other kinds give null without a lookup, and so without a line in
// the log.
SpriteRef LoadItemTypeSprite(const ItemKind& itemType) {
  if (const auto* box = std::get_if<GiftBoxType>(&itemType)) return LoadGiftIcon(static_cast<int>(*box));
  return std::holds_alternative<ItemType>(itemType) ? LoadFromAtlas("ItemTypes", ItemKindName(itemType)) : nullptr;
}

// Shares its folder with LoadVipLevel, and the prefix tells them apart: level 3 has Icon3 here and
// Level3 there.
SpriteRef LoadVipIcon(int level) { return LoadSprite(VipSpritePath, "Icon" + std::to_string(level)); }

SpriteRef LoadVipLevel(int level) { return LoadSprite(VipSpritePath, "Level" + std::to_string(level)); }

SpriteRef LoadBackground(const std::string& levelName) {
  // The asset must be stored under the trimmed name: "New York" is looked up as "NewYork".
  return LoadSprite(BackgroundPath, StringHelper::TrimSpecial(levelName));
}

SpriteRef LoadPuzzleBg(const std::string& levelName) {
  return LoadSprite(PuzzleBgPath, StringHelper::TrimSpecial(levelName));
}

SpriteRef LoadLevelMapSprite(const std::string& levelName) {
  return LoadSprite(LevelMapSpritePath, StringHelper::TrimSpecial(levelName));
}

Handle<Node> LoadPanel(const std::string& name, const Handle<Node>& contaner) {
  // The name serves twice, as the last part of the folder and as the asset in it. ReadAheadPanel
  // builds the same pair.
  const Handle<Node> card = LoadCopy(PanelObjPath + name, name);
  if (card) card->SetParent(contaner);
  return card;
}

void ReadAheadPanel(const std::string& name) { ResourceManager::I().Preload({PanelObjPath + name, name}); }

// The layout depends on the count and the pictures on the level: level 12 with 9 pieces reads the
// layout "9", the background "12" and the name "LevelName/12".
void ReadAheadPuzzle(int level, int count) {
  ResourceManager& loader = ResourceManager::I();
  loader.Preload({PuzzleObjPath, std::to_string(count)});
  // The pictures are loaded through the same functions the screen uses, and the results are handed
  // over to be kept.
  loader.KeepAhead(LoadPuzzleBg(std::to_string(level)));
  loader.KeepAhead(LoadLevelName(level));
}

Handle<Node> LoadPuzzle(int count, const Handle<Node>& parent) {
  const Handle<Node> puzzle = LoadCopy(PuzzleObjPath, std::to_string(count));
  if (!puzzle) return {};
  puzzle->SetParent(parent);
  // Set after the parent, since a local position is measured from the parent; zero then puts the
  // puzzle at its centre.
  puzzle->SetLocalPosition({});
  return puzzle;
}

Handle<Node> LoadItemTypeAniPrefab(ItemType itemType) { return LoadCopy(ItemTypeAniObjPath, ItemKindName(itemType)); }

Handle<Node> LoadBuildMap(const std::string& name) { return LoadCopy(BuildMapPath, name); }

}  // namespace VQPCD
