// The folders of the bingo assets, and the keys of the game's saved events.
#pragma once

namespace VQPCD {

inline constexpr char TouristGuidePrefabPath[] = "BingoTemp/Prefab/TouristGuide/";
/// One effect for each item kind.
inline constexpr char ItemTypeAniObjPath[] = "BingoTemp/Prefab/ItemTypes/";
/// One puzzle for each piece count.
inline constexpr char PuzzleObjPath[] = "BingoTemp/Prefab/Puzzle/";
/// Card layouts.
inline constexpr char PanelObjPath[] = "BingoTemp/Prefab/GamePanel/";
inline constexpr char BuildMapPath[] = "BingoTemp/Prefab/BuildMap/";
/// The rooms' own copies of screens.
inline constexpr char SpecialUIPath[] = "BingoTemp/Prefab/UI/GameLevel/";

inline constexpr char SoundPath[] = "BingoTemp/Sound/";

inline constexpr char AtlasPath[] = "BingoTemp/Sprite/Atlas/";
inline constexpr char BackgroundPath[] = "BingoTemp/Sprite/Background/";
inline constexpr char LevelMapSpritePath[] = "BingoTemp/Sprite/LevelMap/";
inline constexpr char LevelMapLevelIcon[] = "BingoTemp/Sprite/LevelMap/";
inline constexpr char GameTypeSpritePath[] = "BingoTemp/Sprite/GameType/";
inline constexpr char PuzzleBgPath[] = "BingoTemp/Sprite/PuzzleCollectBg/";
inline constexpr char VipSpritePath[] = "CommonAssets/Sprite/Vip/";

inline constexpr char BuildConfigName[] = "BuildConfigs";
inline constexpr int CurrentIntoSmallLevel = 1;

inline constexpr char SendSystemGift_SE[] = "SendSystemGift";
inline constexpr char UnlockLevel_SE[] = "UnlockLevel";

}  // namespace VQPCD
