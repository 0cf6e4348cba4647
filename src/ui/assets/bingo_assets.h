// Where the bingo game's pictures and layouts are found. A missing one gives an empty result and a line in the log.
#pragma once

#include <string>

#include "defs/tools_item.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace VQPCD {

SpriteRef LoadLevelName(int levelName);
SpriteRef LoadLevelMapIcon(int level);
/// Reads every level's icon and keeps them for a while, for a map about to open.
void ReadAheadLevelMapIcons();
SpriteRef LoadCropsIcon(int cropId, int level);
SpriteRef LoadGiftIcon(int boxType);
/// The icon of an ItemType or a GiftBoxType; nothing for other kinds.
SpriteRef LoadItemTypeSprite(const ItemKind& itemType);
SpriteRef LoadVipIcon(int level);
SpriteRef LoadVipLevel(int level);

// These three leave the blanks and punctuation out of the name.
SpriteRef LoadBackground(const std::string& levelName);
SpriteRef LoadPuzzleBg(const std::string& levelName);
SpriteRef LoadLevelMapSprite(const std::string& levelName);

/// Reads a level's card layout and keeps it for a while, for a round about to open.
void ReadAheadPanel(const std::string& name);
/// Reads a level's puzzle of `count` pieces, its picture and the level's name, and keeps them for a while, for a
/// screen about to show them.
void ReadAheadPuzzle(int level, int count);

// Each makes a new copy of a layout, or answers null when it cannot be loaded.
Handle<Node> LoadPanel(const std::string& name, const Handle<Node>& contaner);
/// Centred in `parent`.
Handle<Node> LoadPuzzle(int count, const Handle<Node>& parent);
Handle<Node> LoadItemTypeAniPrefab(ItemType itemType);
Handle<Node> LoadBuildMap(const std::string& name);

}  // namespace VQPCD
