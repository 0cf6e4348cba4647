/*
 * Fills the two tables of screen addresses, UITypeDefine for the shell, lobby and round screen,
 * and VQPUI for the screens around a round. Each constructor joins a folder constant and a prefab
 * name through Plain, Fixed or Major, and that choice also sets how the screen stack treats the
 * screen. I() hands out a shared table by reference, so a change to an entry reaches whoever reads
 * it next.
 */
#include "defs/screens.h"

#include "core/run_state.h"

namespace {

// Each folder must end in '/', since the helpers append the name directly.
constexpr const char* kCommon = "CommonAssets/Prefab/UI/";
constexpr const char* kPrefabs = "Prefabs/UIPrefabs/";
constexpr const char* kLogin = "Prefabs/Orchidfell/";
constexpr const char* kBingo = "BingoTemp/Prefab/UI/";
constexpr const char* kRound = "BingoTemp/Prefab/GameMain/";

// The path names the asset's own bundle, so "WelcomeUI" in kPrefabs becomes
// "Prefabs/UIPrefabs/WelcomeUI" with the asset "WelcomeUI". The defaults stay: the stack rewrites
// the sorting orders, and the screen is not major.
GameAsset Plain(const char* folder, const std::string& name) { return {folder + name, name}; }

/// Keeps its own sorting orders, wherever it stands in the stack.
GameAsset Fixed(const char* folder, const std::string& name) {
  return UIGameAsset(folder + name, name, /*needUpdateRenderIndex=*/false);
}

GameAsset Major(const char* folder, const std::string& name) {
  return UIGameAsset(folder + name, name, /*needUpdateRenderIndex=*/true, /*isMajorUI=*/true);
}

}  // namespace

UITypeDefine& UITypeDefine::I() { return RunState<UITypeDefine>(); }

// A field's name need not be the prefab's: GameRateUI opens "RateGameUI" and PlayerChangeNameUI
// opens "PlayerInputNameUI". Only the string has to match the asset.
UITypeDefine::UITypeDefine()
    : GlobalTipUI(Fixed(kCommon, "TipManagerUI")),
      QuitUI(Plain(kCommon, "QuitUI")),
      GameSetUI(Plain(kCommon, "GameSetUI")),
      GameRateUI(Plain(kCommon, "RateGameUI")),
      GameResUpdateUI(Plain(kPrefabs, "GameResUpdateUI")),
      AppNewVersionTipUI(Plain(kPrefabs, "AppNewVersionTipUI")),
      MoreGameUI(Plain(kCommon, "MoreGameUI")),
      AdEarnUI(Plain(kCommon, "AdEarnUI")),
      DailyBounsUI(Plain(kCommon, "DailyBounsUI")),
      GameVipUI(Plain(kCommon, "GameVipUI")),
      DebugUI(Fixed(kCommon, "DebugUI")),
      LoadingUI(Fixed(kCommon, "LoadingUI")),
      WelcomeUI(Plain(kPrefabs, "WelcomeUI")),
      HeadPicSelectUI(Plain(kCommon, "HeadPicSelectUI")),
      NewVersionApkTipUi(Plain(kPrefabs, "NewVersionApkTipUi")),
      GameChargeUI(Plain(kCommon, "GameChargeUI")),
      PlayerLevelUpUI(Plain(kCommon, "PlayerLevelUpUI")),
      RewardMessageBox(Plain(kPrefabs, "RewardMessageBox")),
      PlayerChangeNameUI(Plain(kPrefabs, "PlayerInputNameUI")),
      DiscountUI(Plain(kPrefabs, "DiscountUI")),
      GameThemeUI(Plain(kPrefabs, "GameThemeUI")),
      LoginUI(Major(kLogin, "LoginUI")),
      LevelMapUI(Major(kCommon, "LevelMapUI")),
      GameMain(Major(kRound, "TallowmereGameMain")) {}

VQPUI& VQPUI::I() { return RunState<VQPUI>(); }

VQPUI::VQPUI()
    : BingoSmallAssets(Fixed(kRound, "BingoSmallAssets")),
      BetSelectUI(Plain(kBingo, "BetSelectUI")),
      BingoRuler(Plain(kBingo, "BingoRuler")),
      GameRulerUI(Plain(kBingo, "GameRulerUI")),
      ProfileUI(Plain(kBingo, "ProfileUI")),
      SummaryUI(Plain(kBingo, "SummaryUI")),
      NewThemeOpenUI(Plain(kBingo, "NewThemeOpenUI")),
      QuestUI(Plain(kBingo, "QuestUI")),
      QuestFinihTipUI(Plain(kBingo, "QuestFinihTipUI")),
      RankUI(Plain(kBingo, "RankUI")),
      CropUpgradeUI(Plain(kBingo, "CropUpgradeUI")) {}
