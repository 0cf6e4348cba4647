/*
 * Runs a chain of tasks when the level map opens: music, the rate dialog if it is due, the news of
 * an invite reward, and a closing message. The first map starts the chain when the loading screen
 * reports that it has finished, later maps at the next frame; a flag shared across the run tells
 * the two apart. A task has to call on the next one, or the chain stops there. Gems for invited
 * friends are credited as soon as the reply arrives, and the chain only orders the announcement.
 */
#include "lobby/map/start_tasks.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/helpers/saturated.h"
#include "core/run_state.h"
#include "data/login/user_manager.h"
#include "data/player/pdm.h"
#include "data/player/player_data.h"
#include "data/player/player_game_data.h"
#include "defs/project_message.h"
#include "defs/screens.h"
#include "framework/config/app_configs.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/screen_flags.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "framework/services/input_watcher.h"
#include "lobby/quests/quest_manager.h"
#include "round_engine/config/game_config.h"
#include "services/ads/ads_manager.h"
#include "services/ads/offerwall.h"
#include "services/device/sdk_manager.h"
#include "services/player/game_manager.h"
#include "services/user/user_service.h"
#include "ui/dialogs/quit_dialog.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/text/number_format.h"

namespace {

constexpr float kChainDelaySeconds = 0.5f;
constexpr TimeSpan kRateAfterInstall = TimeSpan::FromHours(72);
constexpr int kRateFromLevel = 3;

// Kept for the whole run and not in the component, which goes with its map: a later map must know
// that loading is over and that the managers have been set up.
struct LobbyStart {
  bool isShowLoading = true;
  bool managerIsInit = false;
};

// Asked while the chain is being built, not when the task's turn comes. Both limits are inclusive:
// level 5 at 71 hours is too early, level 3 at exactly 72 hours is due.
bool IsRateDialogDue() {
  const PlayerGD& player = PlayerGD::r();
  const bool isAnswered = player.GameRateSate != 0;
  return !isAnswered && PlayerGD::InstallTimeSpan() >= kRateAfterInstall && player.PlayerLevel >= kRateFromLevel;
}

/// Runs the top bar up to the saved amount.
void BroadcastGems(int gained) {
  // The gain is in the saved amount already, so the old amount is worked out backwards: 500 saved
  // after a gain of 200 is sent as a change from 300 to 500.
  const std::int64_t gems = PlayerGD::r().DiamonCount;
  MessageManger::SendMessage(ProjectMessage::DiamonCountChange, CountChange{gems - gained, gems});
}

}  // namespace

void LevelMapCommonLogic::InitMannager() {
  // The exchange sets the flag and returns its old value, so one map gets past this line and later
  // ones turn back.
  if (std::exchange(RunState<LobbyStart>().managerIsInit, true)) return;
  InitPlayerData();
  VQGameManager::I().OutInit();
  GameTaskMananger::I().OutInit();
}

void LevelMapCommonLogic::InitPlayerData() {
  PlayerData& player = PlayerData::w();
  if (player.Name.empty()) player.Name = UserManager::RandomName();
}

void LevelMapCommonLogic::OnEnable() {
  MessageManger::AddEvent(this, ProjectMessage::LoadingShowFinish, &LevelMapCommonLogic::OnLoadingShowFinish);
  // The first map is up before the login is through.
  MessageManger::AddEvent(this, ProjectMessage::LoginFinish, &LevelMapCommonLogic::CheckInviteReward);
  // The first map opens behind the loading screen, and waits for its message instead.
  if (!RunState<LobbyStart>().isShowLoading) {
    SchudleManger::I().NextFrame(Bind(this, &LevelMapCommonLogic::DoLoadFinishThing));
  }
}

void LevelMapCommonLogic::OnDisable() {
  MessageManger::RemoveEvent(this);
  // The services may be gone when the map is taken down, so each is looked up and tested before
  // use.
  if (const auto input = PlayerInputManager::Existing()) {
    input->onAnglePress.Remove(Bind(this, &LevelMapCommonLogic::ShowQuit));
  }
  if (const auto screens = UIManager::Existing(); screens && AppConfigs::I().DebugMode) {
    screens->Close(UITypeDefine::I().DebugUI, /*isDestroy=*/true);
  }
}

void LevelMapCommonLogic::OnLoadingShowFinish() {
  RunState<LobbyStart>().isShowLoading = false;
  DoLoadFinishThing();
  CLoger::Log("------ OnLoadingShowFinish----------");
  AdsSuperManager::I().Init();
  OfferwallController::I().StartConnect();
}

void LevelMapCommonLogic::DoLoadFinishThing() {
  DoAddTask();
  SchudleManger::I().Schudle(taskQuence_.Next(), kChainDelaySeconds);
  PlayerInputManager::I().onAnglePress.Add(this, Bind(this, &LevelMapCommonLogic::ShowQuit));
}

void LevelMapCommonLogic::DoAddTask() {
  taskQuence_.AddTask([](TaskQuence& chain) {
    VQPCD::PlayMusic(kMusic);
    chain.ExeTask();
  });
  if (IsRateDialogDue()) taskQuence_.AddTask(Bind(this, &LevelMapCommonLogic::ShowRateDialog));
  // The reply comes through a callback, so its tip can join the chain behind the closing message
  // that is added next.
  CheckInviteReward();
  AddEmptyTask();
}

void LevelMapCommonLogic::ShowRateDialog() {
  // The next step is handed to the close callback, so the chain rests for as long as the dialog is
  // open.
  UIManager::I().OpenUI(UITypeDefine::I().GameRateUI, [next = taskQuence_.Next()](Handle<Node> dialog) {
    TransformExtensions::AddCloseCallback(dialog, [next](Handle<Node>) { next(); });
  });
}

void LevelMapCommonLogic::AddEmptyTask() {
  taskQuence_.AddTask([](TaskQuence& chain) {
    MessageManger::SendMessage(ProjectMessage::LevelMapTaskFinish);
    chain.ExeTask();
  });
}

void LevelMapCommonLogic::CheckInviteReward() {
  // Both the chain and the login message lead here, since either may come first. A call made
  // without a game id or a login leaves the invited players for a later one.
  if (PlayerData::r().GameId.empty() || !AnalyseManager::I().IsLogin()) return;
  AnalyseDefine::GetInviteUsers([lobby = Handle<LevelMapCommonLogic>(this)](const auto& invited) {
    if (!invited || invited->empty()) return;
    // The service has forgotten these players by now, so they are paid for whatever has become of the map.
    // The reply may list any number of players: the count is held where the gems for it still fit a reward.
    constexpr std::size_t kMostPaid = std::numeric_limits<int>::max() / GameConfig::InviteReward;
    // If the reward were 100 gems a head, the limit would be 21,474,836 players and the product
    // 2,147,483,600, which an int still holds.
    const int count = static_cast<int>(std::min(invited->size(), kMostPaid));
    const int gems = Saturated::Product(count, GameConfig::InviteReward);
    // Credited without a broadcast, so that the change is announced by BroadcastGems: when the tip
    // closes, or at once if the map has gone.
    PDM::ChangeDiamon(gems, PDM::kNoDelay, /*isBroadcaset=*/false);
    GameTaskMananger::I().UpdateByTaskType(QuestType::InviteFriends, count);
    PDM::Save();
    if (lobby) {
      lobby->QueueInviteReward(gems);
    } else {
      BroadcastGems(gems);
    }
  });
}

void LevelMapCommonLogic::QueueInviteReward(int gems) {
  // A chain that still has tasks shows the tip in its turn, so that it does not cover the rate
  // dialog; a finished one shows it straight away.
  if (taskQuence_.TaskIsFinish()) return DoInviteReward(gems);
  taskQuence_.AddTask([this, gems] { DoInviteReward(gems); });
}

void LevelMapCommonLogic::DoInviteReward(int gems) {
  const std::string text = "You get " + NumberExtention::ToMoneyStr(gems) + " gems for inviting friends to play bingo!";
  const auto onClose = [gems, next = taskQuence_.Next()] {
    BroadcastGems(gems);
    next();
  };
  TipUIManagerCtrl::I().ShowRewardTip(text, {ToolsItem::Get(ItemType::Diamond, gems)}, onClose, "Rewards");
}

void LevelMapCommonLogic::ShowQuit() {
  QuitUICtrl::OpenUI([](bool isYes) {
    if (isYes) SDKManager::I().QuitGame();
  });
}
