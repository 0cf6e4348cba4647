#include "ui/assets/level_screens.h"

#include <map>

#include "core/run_state.h"
#include "defs/screens.h"
#include "framework/assets/resource_manager.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "round_engine/config/bingo_paths.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "ui/assets/bingo_assets.h"

namespace VQPCD {
namespace {

struct ThemedScreens {
  /// The folder that each screen had before a room's copy first took its place.
  std::map<std::string, std::string> specialUISrcName;
};

void ChooseFolder(GameAsset& ui, const GameLevelConfig& config) {
  auto& registered = RunState<ThemedScreens>().specialUISrcName;
  if (config.SpecialUI.find(ui.assetName) != std::string::npos) {
    registered.try_emplace(ui.assetName, ui.abName);
    ui.abName = SpecialUIPath + config.SpecialName + '/' + ui.assetName;
  } else if (const auto found = registered.find(ui.assetName); found != registered.end()) {
    ui.abName = found->second;
  }
}

GameAsset GameMainOfLevel() {
  GameAsset screen = UITypeDefine::I().GameMain;
  screen.assetName = ClassicBingoEngine::LevelConfig().GMPP;
  screen.abName = screen.abName.substr(0, screen.abName.rfind('/') + 1) + screen.assetName;
  return screen;
}

}  // namespace

Handle<Node> OpenGameMain() {
  GameAsset& screen = UITypeDefine::I().GameMain;
  screen = GameMainOfLevel();
  return UIManager::I().OpenUISync(screen);
}

void ReadAheadGameMain() {
  // A frame each from the frame after the cover began: the round's layout, then its card, then the templates of its
  // banners, which the first round of a run reads.
  SchudleManger::I().NextFrame([] { ResourceManager::I().Preload(GameMainOfLevel()); });
  SchudleManger::I().NextFrame(2, [card = ClassicBingoEngine::LevelConfig().PanelPath] { ReadAheadPanel(card); });
  SchudleManger::I().NextFrame(3, [] { ResourceManager::I().Preload(VQPUI::I().BingoSmallAssets); });
}

void CloseGameMain() { UIManager::I().Close(UITypeDefine::I().GameMain, /*isDestroy=*/true); }

void OpenUI(GameAsset& ui, const GameLevelConfig& config, Callback<Handle<Node>> callback) {
  ChooseFolder(ui, config);
  UIManager::I().OpenUI(ui, std::move(callback));
}

Handle<Node> OpenUISync(GameAsset& ui, const GameLevelConfig& config) {
  ChooseFolder(ui, config);
  return UIManager::I().OpenUISync(ui);
}

void CloseUI(GameAsset& ui, const GameLevelConfig& config) {
  ChooseFolder(ui, config);
  UIManager::I().Close(ui, /*isDestroy=*/true);
}

}  // namespace VQPCD
