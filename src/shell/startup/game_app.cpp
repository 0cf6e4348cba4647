#include "shell/startup/game_app.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/helpers/string_helper.h"
#include "core/run_state.h"
#include "data/files/file_helper.h"
#include "framework/assets/bundle_cache.h"
#include "framework/config/folder_layout.h"
#include "platform/assets/assets.h"
#include "platform/assets/layout_template.h"
#include "platform/device/application.h"
#include "platform/device/files.h"
#include "platform/device/message_box.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMainSceneBundle = "CommonAssets_Scene_main";
constexpr std::string_view kMainScene = "main";
constexpr std::string_view kShippedMainScene = "CommonAssets/Scene/main";
constexpr char kNoMainScene[] =
    "The game's assets are missing or damaged. Nothing of yours is lost. Reinstalling the game mends it.";

/// The flags are there to outlast a crash, so they cannot wait for the end of the frame.
void StoreFlag(std::string_view key, bool isSet) {
  StoredSettings::SetInt(key, isSet ? 1 : 0);
  StoredSettings::Flush();
}

bool IsFlagSet(std::string_view key) { return StoredSettings::GetInt(key) == 1; }

std::optional<std::string> ReadBundleList(const fs::path& folder) {
  return Files::Read(folder / CFDefine::BundleListFile);
}

std::int64_t BuildCodeOf(std::string_view list) { return StringHelper::ToLong(CFDefine::ReadBundleBuildCode(list), 0); }

/// Whether the downloaded bundles belong to another version of the game, or are older than the shipped ones.
bool AreDownloadsOutdated() {
  const std::optional<std::string> local = ReadBundleList(CFDefine::ResDir());
  if (!local) return false;
  return CFDefine::ReadBundleAppVersion(*local) != Application::Version() ||
         BuildCodeOf(*local) < BuildCodeOf(ReadBundleList(CFDefine::ShippedDir()).value_or(""));
}

void WipeDownloads() {
  StoreFlag(GameApp::CanMoveResKey, false);
  FileHelper::CleanDirectory(CFDefine::ResDir());
  FileHelper::CleanDirectory(CFDefine::DownloadDir());
}

void MoveStagedFiles() {
  std::vector<std::string> files;
  if (fs::exists(CFDefine::DownloadDir())) FileHelper::GetAllFiles(files, CFDefine::DownloadDir());
  for (const fs::path file : files) {
    const fs::path local = CFDefine::ResDir() / file.filename();
    fs::rename(file, local);
    // A newer file takes the place of one that was refused.
    fs::remove(local.string() + std::string(CFDefine::RefusedExtension));
  }
  StoreFlag(GameApp::CanMoveResKey, false);
}

void PrepareDownloads() {
  const bool hasLastLaunchFailed = IsFlagSet(GameApp::IntoGameFailKey);
  StoreFlag(GameApp::IntoGameFailKey, true);
  fs::create_directories(CFDefine::ResDir());
  if (hasLastLaunchFailed || AreDownloadsOutdated()) WipeDownloads();
  if (IsFlagSet(GameApp::CanMoveResKey)) MoveStagedFiles();
}

struct MainSceneBundle {
  AssetBundleRef bundle;
};

void LoadMainScene() {
  AssetBundleRef& bundle = RunState<MainSceneBundle>().bundle;
  const std::string name = StringHelper::ToLower(std::string(kMainSceneBundle).append(CFDefine::BundleExtension));
  BundleFile file = ReadBundleFile(name);
  AssetRef<LayoutTemplate> scene = file.bundle ? file.bundle->Find<LayoutTemplate>(kMainScene) : nullptr;
  if (!scene && file.isDownloaded) {
    SetAsideDownload(name, "it holds no scene that loads");
    file = ReadBundleFile(name);
    scene = file.bundle ? file.bundle->Find<LayoutTemplate>(kMainScene) : nullptr;
  }
  bundle = file.bundle;
  // Rather than leave the player before an empty window.
  if (!scene) scene = Assets::Load<LayoutTemplate>(kShippedMainScene);
  if (scene) return scene->LoadAsScene();
  // Nothing leads on from the launch screen, which would otherwise stand there for good, so the game cannot start.
  ShowErrorBox(Application::ProductName() + " cannot start", kNoMainScene);
  Application::Quit();
}

}  // namespace

std::string GameApp::ResDownloadDir() { return CFDefine::DownloadDir() + "GameRes"; }

void GameApp::SetIntoGame() { StoreFlag(IntoGameFailKey, false); }

void GameApp::SetCanMove() { StoreFlag(CanMoveResKey, true); }

void GameApp::OnStart() { StartRoutine(CheckAsset()); }

Routine GameApp::CheckAsset() {
  // The launch scene is drawn first, so the window is not blank while the files are moved.
  co_await Wait::NextFrame();
  Log::Protect("the downloaded bundles", PrepareDownloads);
  LoadMainScene();
}
