// The addresses of all screens. They are shared and not constant: choosing a themed level points an entry's folder at
// that level's copy of the screen, and every later opening uses it.
#pragma once

#include <string_view>

#include "framework/assets/game_asset.h"

/// The screens of the shell and the lobby, and the round screen.
struct UITypeDefine {
  static UITypeDefine& I();
  UITypeDefine();

  GameAsset GlobalTipUI;
  GameAsset QuitUI;
  GameAsset GameSetUI;
  GameAsset GameRateUI;
  GameAsset GameResUpdateUI;
  GameAsset AppNewVersionTipUI;
  GameAsset MoreGameUI;
  GameAsset AdEarnUI;
  GameAsset DailyBounsUI;
  GameAsset GameVipUI;
  GameAsset DebugUI;
  GameAsset LoadingUI;
  GameAsset WelcomeUI;
  GameAsset HeadPicSelectUI;
  GameAsset NewVersionApkTipUi;
  GameAsset GameChargeUI;
  GameAsset PlayerLevelUpUI;
  GameAsset RewardMessageBox;
  GameAsset PlayerChangeNameUI;
  GameAsset DiscountUI;
  GameAsset GameThemeUI;
  GameAsset LoginUI;
  GameAsset LevelMapUI;
  GameAsset GameMain;
};

/// The screens around a bingo round.
struct VQPUI {
  static VQPUI& I();
  VQPUI();

  GameAsset BingoSmallAssets;
  GameAsset BetSelectUI;
  GameAsset BingoRuler;
  GameAsset GameRulerUI;
  GameAsset ProfileUI;
  GameAsset SummaryUI;
  GameAsset NewThemeOpenUI;
  GameAsset QuestUI;
  GameAsset QuestFinihTipUI;
  GameAsset RankUI;
  GameAsset CropUpgradeUI;
};

namespace VQPCK {
inline constexpr std::string_view SummaryBreed = "SummaryBreed";
}
