#include "shell/startup/start_main.h"

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "data/download/assets_sync_manager.h"
#include "data/login/login_manager.h"
#include "data/player/pdm.h"
#include "data/store/account_data_manager.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"
#include "defs/screens.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/folder_layout.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "framework/services/frame_meter.h"
#include "framework/services/input_watcher.h"
#include "framework/tutorial/tutorial.h"
#include "lobby/map/level_map.h"
#include "platform/assets/baked_format.h"
#include "platform/device/application.h"
#include "platform/device/device_info.h"
#include "platform/device/game_settings.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"
#include "services/ads/ads_manager.h"
#include "services/device/sdk_manager.h"
#include "services/purchases/products.h"
#include "services/user/user_service.h"
#include "shell/screens/loading_screen.h"
#include "shell/startup/game_app.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr int kStablePortOffset = 10000;
constexpr float kLoadingSeconds = 5;
constexpr float kLevelMapDelaySeconds = 0.5f;
/// Half way to the map's opening, once the tables are read, so that its reading and its opening fall in frames of
/// their own.
constexpr float kLevelMapReadAheadSeconds = kLevelMapDelaySeconds / 2;
constexpr char kManifestBundle[] = "GameRes";
constexpr float kIdleBundleSeconds = 300;

void DefaultExceptionHandler(const std::exception& e) { CLoger::LogException(e); }

void ApplySwitches() {
  AppConfigs& configs = AppConfigs::I();
  configs.ServerPlace = GameSettings::Choice<ServerPlace>("serverPlace");
  configs.Channel = GameSettings::Choice<GameChannel>("channel");
  configs.logLevel = GameSettings::Choice<LogLevel>("logLevel");
  configs.IsOpenLevel = GameSettings::Bool("isOpenLevel");
  configs.DebugMode = GameSettings::Bool("debugMode");
  configs.BundleMode = GameSettings::Bool("isBundleModel");
  configs.UpdateMode = GameSettings::Bool("isUpdateModel");
  configs.OpenHeartBet = GameSettings::Bool("isOpenHeartBet");
  configs.IsCloseAds = GameSettings::Bool("isCloseAd");
  configs.ResServerIp = ProjectDefine::AssetsServerIps().at(static_cast<std::size_t>(configs.ServerPlace));
  configs.ResServerPort = GameSettings::Int("assetServerPort");
  if (configs.ServerPlace == ServerPlace::LocalStab) configs.ResServerPort += kStablePortOffset;
  TouristGuideManager::SetJumpGreenTourguide(GameSettings::Bool("jumpGreenTourguide"));
}

std::string LoadTable(const std::string& name) {
  const auto table = ResourceManager::I().LoadAsset<TextAsset>(ProjectDefine::ExcelTableConfig.abName, name);
  return table ? table->bytes : std::string();
}

constexpr char kDamagedTitle[] = "Sorry";
constexpr char kDamagedTableText[] =
    "Some of the game's files are damaged, so part of the game cannot be shown. Nothing of yours is lost. Reinstalling "
    "the game mends it.";

/// A downloaded table gives way to the shipped one. A shipped one is told of, unless a message is up already: the
/// screen that could not do without it tells of its own loss.
bool RefuseTable(const std::string& name, const std::string& fault) {
  const GameAsset& tables = ProjectDefine::ExcelTableConfig;
  CLoger::LogError(fmt::format("The table {0}{1}{2} cannot be loaded: {3}", tables.abName, name,
                               BakedFormat::kTableExtension, fault));
  if (ResourceManager::I().DropDownload({tables.abName, name}, "its table " + name + " cannot be loaded")) return true;
  SchudleManger::I().NextFrame([] {
    if (!TipUIManagerCtrl::I().IsMessageShown())
      TipUIManagerCtrl::I().ShowErrorTip(kDamagedTableText, {}, kDamagedTitle);
  });
  return false;
}

/// Loading has nothing to wait for but the first advertisement.
bool CanHurryLoading() { return AdsSuperManager::IsRemovedAds() || AdsSuperManager::I().InterAdIsLoad(); }

void StartAssetUpdate() {
  AssetsSyncManager& updater = AssetsSyncManager::I();
  updater.Init(ProjectDefine::AssetsDownloadUrl(), GameApp::ResDownloadDir(), std::string(CFDefine::BundleListFile));
  if (!AppConfigs::I().ResServerIp.empty()) updater.CheckNeedSync();
}

void OpenLevelMap() { UIManager::I().OpenUISync(UITypeDefine::I().LevelMapUI); }

constexpr char kDamagedScreenText[] =
    "This could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Reinstalling the game "
    "mends it.";
constexpr char kDamagedMapText[] =
    "The map could not be shown, as some of the game's files are damaged. Nothing of yours is lost. Please reinstall "
    "the game.";

/// Whoever opened the screen keeps the player where they were; this tells them why, once.
void TellOfDamagedScreen(const GameAsset& screen) {
  if (screen == UITypeDefine::I().LevelMapUI) {
    // Every way on leads through the map.
    return TipUIManagerCtrl::I().ShowErrorTip(
        kDamagedMapText, [] { SDKManager::I().QuitGame(); }, kDamagedTitle);
  }
  TipUIManagerCtrl::I().ShowErrorTip(kDamagedScreenText, {}, kDamagedTitle);
}

}  // namespace

void StartMain::Describe(Properties& properties) { properties("splash", splash_); }

void StartMain::OnStart() {
  FunHelper::ExceptionHander() += DefaultExceptionHandler;
  UIManager::I().onOpenFailed.Add(TellOfDamagedScreen);
  ApplySwitches();
  if (GameSettings::Bool("isClearnData")) {
    StoredSettings::RemoveAll();
    AccountDataManager::Clearn();
  }
  if (DeviceInfo::IsMobile()) {
    Application::SetTargetFrameRate(AppConfigs::I().GameFrameRate);
    Application::SetKeepAwake(true);
  }
  CLoger::I().Init(ProjectDefine::LogPath() + "log.txt", DeviceInfo::IsMobile(), AppConfigs::I().logLevel);
  FunHelper::Try([] { LoginManager::I().OutInit(); });
  SDKManager::I().Init();
  FunHelper::Try([] { Util::DeleteTimeOutFile(ProjectDefine::HeadPicLocalCacheDir(), ProjectDefine::MonthTimeSpan); });
  // While the splash plays, so that the loading screen and those after it open with their lettering drawn.
  Text::DrawGlyphsAhead();
  SchudleManger::I().Schudle(Bind(this, &StartMain::StartGame), GameSettings::Float("SplashTime"));
}

void StartMain::StartGame() {
  MessageManger::AddEvent(this, AssetsSyncEvent::CheckFinish, &StartMain::OnUpdateChecked);
  MessageManger::AddEvent(this, AssetsSyncEvent::SyncFinish, &StartMain::OnUpdateStaged);
  MessageManger::AddEvent(this, ProjectMessage::LoadingShowFinish, &AnalyseDefine::Init);
  GameApp::SetIntoGame();
  // Before the consent, so that the back key answers it and the messages over it as it does every other dialog.
  PlayerInputManager::I().Init();
  LoadUICtrl::ShowLoading(kLoadingSeconds, CanHurryLoading, /*callback=*/{}, Bind(this, &StartMain::BeforeLoading));
}

void StartMain::BeforeLoading() {
  // First, so that a service that fails to start cannot keep the map from opening.
  SchudleManger::I().Schudle(OpenLevelMap, kLevelMapDelaySeconds);
  SchudleManger::I().Schudle(LevelMapUICtrl::ReadAhead, kLevelMapReadAheadSeconds);
  if (splash_) splash_->Destroy();
  FrameManager::I().Init();
  TableDataMannager::I().InitConfig(LoadTable, RefuseTable);
  TouristGuideManager::Init(std::string(ProjectDefine::TouristGuidePrefabsPath), ProjectDefine::CantJumpIndexs);
  IAPDefine::InitIAP();
  ResourceManager::I().Init(kManifestBundle, kIdleBundleSeconds);
  StartAssetUpdate();
}

void StartMain::OnUpdateChecked(bool needSync) {
  if (needSync) AssetsSyncManager::I().StartSync();
}

void StartMain::OnUpdateStaged() {
  CLoger::Log("Assets sync finish!");
  GameApp::SetCanMove();
  if (AppConfigs::I().DebugMode) {
    TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, "Update", "Download new content finish!");
  }
}

void StartMain::OnFocusChange(bool focused) {
  if (!focused) PDM::Save();
}

void StartMain::OnQuit() {
  PDM::Save();
  CLoger::I().Flush();
}
