/*
 * Builds the paged map of levels and takes the player from a tile to the next screen. A tap goes
 * through the lock check in OnClickLevelItem, then InitToLevel stores the chosen level in the
 * engine, and LeaveFor swaps the screens behind a curtain. When the start tasks report that they
 * are done, a task queue plays the unlock animations and then may reopen the bet screen. The
 * tutorial steps use the same tap path, and isLeaving_ keeps a second departure from starting.
 */
#include "lobby/map/level_map.h"

#include <utility>

#include <fmt/format.h>

#include "core/run_state.h"
#include "data/player/player_game_data.h"
#include "data/player/player_options.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_message.h"
#include "defs/screens.h"
#include "framework/animation/clip_helpers.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/app_configs.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "framework/services/input_watcher.h"
#include "lobby/tutorial/step_numbers.h"
#include "platform/animation/animation.h"
#include "platform/animation/tweens.h"
#include "round_engine/config/bet_rules.h"
#include "round_engine/config/bingo_configs.h"
#include "round_engine/config/levels.h"
#include "round_engine/payout/puzzle_manager.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_engine/round/engine_factory.h"
#include "services/player/game_manager.h"
#include "ui/assets/bingo_assets.h"
#include "ui/assets/level_screens.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/overlay/tip_manager.h"
#include "ui/top_bar/top_bar.h"
#include "ui/widgets/page_buttons.h"

namespace {

constexpr std::size_t kTilesPerPage = 6;
constexpr int kBlankTileSprite = 0;
constexpr int kTutorialLevel = 1;
constexpr float kIdleSeconds = 4;
/// The lock springs open for this long, and then takes as long to fall away.
constexpr float kUnlockSeconds = 0.5f;
constexpr float kLockFallY = -100;
constexpr float kTipCloseSeconds = 0.5f;

// Kept outside the screen, so that AutoOpenBetUI can be set while no map is open and is still
// there for the next one.
struct MapState {
  Handle<LevelMapUICtrl> newest;
  bool AutoOpenBetUI = false;
};

// The unlock level itself is enough: a row with UnlockLevel 5 is locked at player level 4 and open
// at 5.
bool IsLocked(const GameLevelConfig& row) { return PlayerGD::r().PlayerLevel < row.UnlockLevel; }

// Sets the level and its puzzle detail together, so that the engine does not pair one level with
// the puzzle of another.
void ChooseLevel(const GameLevelConfig& row) {
  ClassicBingoEngine::SetLevelConfig(row);
  ClassicBingoEngine::SetPuzzleDeatil(BingoPuzzleManager::I().GetPuzzleDetail(row.Level));
}

// A named function and not a lambda, because RemoveIdleWatch has to hand over the same function to
// take it off again.
void HideHandOnInput(bool /*noInput*/, bool reInput) {
  if (reInput) TipUIManagerCtrl::I().HiddenHandTip();
}

void RemoveIdleWatch() {
  if (const auto input = PlayerInputManager::Existing()) input->RemoveNoInput(HideHandOnInput);
}

// Removing first keeps a repeated call, as after several tutorial steps, from leaving two watches.
void AddIdleWatch() {
  RemoveIdleWatch();
  PlayerInputManager::I().CheckNoInput(kIdleSeconds, HideHandOnInput);
}

}  // namespace

LevelMapUICtrl_Base::LevelItem_IC::LevelItem_IC(const Handle<Node>& tile)
    : self(tile),
      icon(tile->Require<Image>("Icon")),
      lockPart(tile->Require("LockPart")),
      lockIcon(tile->Require("LockPart/LockIcon")),
      unlockTip(tile->Require<Text>("LockPart/UnlockTip")) {}

LevelMapUICtrl_Base::UnlockTip_IC::UnlockTip_IC(const Handle<Node>& panel)
    : content(panel->Require("Content")),
      title(panel->Require<Text>("Content/Title")),
      tipText(panel->Require<Text>("Content/TipText")),
      play(panel->Require<Button>("Content/Play")),
      close(panel->Require<Button>("Content/Close")) {}

void LevelMapUICtrl_Base::FindObjs() {
  levelPageList_ = Require<Pager>("Content/GameLevelList/LevelPageList");
  levelPage_ = levelPageList_->Require("LevelPage");
  levelItem_ = levelPageList_->Require("LevelItem");
  unlockTip_ = Require("Content/UnlockTip");
  // Every tile is a copy of the template, which the map fills in as it builds its pages.
  const LevelItem_IC tile(levelItem_);
  // This lookup and the two temporaries around it are for their Require calls alone: they go
  // through the parts of the templates when the screen binds, before a tile is filled or the tip
  // is shown.
  tile.self->Require<Button>();
  UnlockTip_IC{unlockTip_};
  Require<TopBarCtrl>("Content/TopBar");
  Require<PageButtons>("Content/GameLevelList")->RequireParts();
}

void LevelMapUICtrl_Base::InitUIEvent() {
  OnClick("Content/Bottom/AdEarn", &LevelMapUICtrl_Base::OnAdEarnClick);
  OnClick("Content/Bottom/Activities", &LevelMapUICtrl_Base::OnActivitiesClick);
  OnClick("Content/Bottom/Quest", &LevelMapUICtrl_Base::OnQuestClick);
  OnClick("Content/TopBar/Profile", &LevelMapUICtrl_Base::OnProfileClick);
}

Handle<LevelMapUICtrl> LevelMapUICtrl::I() { return RunState<MapState>().newest; }

void LevelMapUICtrl::SetAutoOpenBetUI(bool isOn) { RunState<MapState>().AutoOpenBetUI = isOn; }

void LevelMapUICtrl::ReadAhead() {
  ResourceManager::I().Preload(UITypeDefine::I().LevelMapUI);
  VQPCD::ReadAheadLevelMapIcons();
}

void LevelMapUICtrl::OnAwake() {
  LevelMapUICtrl_Base::OnAwake();
  RunState<MapState>().newest = this;
  // A map without its rooms would be a dead end, so the screen stack takes it away and says why.
  const auto* rows = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>();
  if (!rows || rows->empty()) return TransformExtensions::SetUIIsBroken(Owner(), true);
  levelConfigs_ = *rows;
}

void LevelMapUICtrl::OnEnable() {
  MessageManger::AddEvent(this, ProjectMessage::LevelMapTaskFinish, &LevelMapUICtrl::OnLevelMapTaskFinish);
}

// The message is subscribed again in OnEnable, but the idle watch is not: it returns with the next
// finished start tasks or tutorial step.
void LevelMapUICtrl::OnDisable() {
  MessageManger::RemoveEvent(this);
  RemoveIdleWatch();
}

void LevelMapUICtrl::OnStart() {
  Require<TopBarCtrl>("Content/TopBar")->InitShowToSet([] { GameSetUICtrl::Show(UIShowPos::LevelMap); });

  BuildPages();
  // The pages must exist before the jump. The listener is added after it, so restoring the saved
  // page does not itself count as a page change to save.
  levelPageList_->JumpToPage(PlayerGOD::r().LevelMapLastPage);
  levelPageList_->onPageChanged.Add([](int page) { PlayerGOD::w().LevelMapLastPage = page; });
  Require<PageButtons>("Content/GameLevelList")->Build();
}

// The last page is filled up with blank tiles. With 8 levels, pages start at 0 and 6, and the
// second holds two levels and four blanks.
void LevelMapUICtrl::BuildPages() {
  for (std::size_t first = 0; first < levelConfigs_.size(); first += kTilesPerPage) {
    const Handle<Node> page = Util::CreateObj(levelPage_, levelPageList_->Content());
    levelPageList_->AddPage(page);
    for (std::size_t i = first; i < first + kTilesPerPage; ++i) {
      const LevelItem_IC tile(Util::CreateObj(levelItem_, page));
      if (i < levelConfigs_.size()) {
        FillTile(tile, levelConfigs_[i]);
      } else {
        tile.icon->SetSprite(VQPCD::LoadLevelMapIcon(kBlankTileSprite));
        // A blank tile has no level behind it, so it must not take clicks.
        tile.self->Require<Button>()->Remove();
      }
    }
  }
}

void LevelMapUICtrl::FillTile(const LevelItem_IC& tile, const GameLevelConfig& row) {
  tile.self->SetName(fmt::format("Level{}", row.Level));
  tile.icon->SetSprite(VQPCD::LoadLevelMapIcon(row.Level));
  tile.icon->SetColor(IsLocked(row) ? kGray : kWhite);
  tile.lockPart->SetActive(IsLocked(row));
  tile.unlockTip->SetText(fmt::format("Get <color=#55FF00>{} </color>Level", row.UnlockLevel));
  // The row is captured by copy, so the handler does not depend on the reference passed in.
  OnClick(tile.self->Require<Button>(), [this, row] { OnClickLevelItem(row); });
  levelToLevelItems_.emplace(row.Level, tile);
}

void LevelMapUICtrl::OnClickLevelItem(const GameLevelConfig& row) {
  // The IsOpenLevel setting lifts the lock. The tutorial and the automatic reopening come through
  // here too, so the lock holds for them as well.
  if (AppConfigs::I().IsOpenLevel || !IsLocked(row)) InitToLevel(row);
}

void LevelMapUICtrl::InitToLevel(const GameLevelConfig& row) {
  if (isLeaving_) return;
  // Has to come before the bet screen opens, since that screen takes its level from the engine.
  ChooseLevel(row);
  PlayerGOD::r().LastIntoLevel = row.Level;
  LeaveFor(VQPUI::I().BetSelectUI, row);
}

// The flag is set before the curtain starts, so taps during the animation are ignored, and is
// cleared again only if the screen fails to open. The map closes after the new screen is up, so a
// failure still has a map to return to. The screen asset is captured by reference and must outlive
// the animation; the row is a copy.
void LevelMapUICtrl::LeaveFor(GameAsset& screen, const GameLevelConfig& row) {
  isLeaving_ = true;
  const Callback<> open = Guard(this, [this, &screen, row] {
    // A screen that cannot open leaves the player here, where they were.
    if (!VQPCD::OpenUISync(screen, row)) {
      isLeaving_ = false;
      return;
    }
    UIManager::I().Close(UITypeDefine::I().LevelMapUI, /*isDestroy=*/true);
  });
  // The curtain lifts whatever has become of the map meanwhile.
  TipUIManagerCtrl::I().SenceSwapAniShow([open] {
    TipUIManagerCtrl::I().SenceSwapAniHidden();
    open();
  });
}

void LevelMapUICtrl::OnAdEarnClick() { UIManager::I().OpenUI(UITypeDefine::I().AdEarnUI); }

void LevelMapUICtrl::OnActivitiesClick() { UIManager::I().OpenUI(VQPUI::I().RankUI); }

void LevelMapUICtrl::OnQuestClick() { UIManager::I().OpenUI(VQPUI::I().QuestUI); }

void LevelMapUICtrl::OnProfileClick() { UIManager::I().OpenUI(VQPUI::I().ProfileUI); }

// The queue fixes the order: unlock animations first, if there are any, then the automatic bet
// screen. A level is animated when the player has reached it and UnlockLevels contains it; being
// open is not enough.
void LevelMapUICtrl::OnLevelMapTaskFinish() {
  TouristGuideManager::CheckTorideAllFinishAndClearn(TutorialStep::kFarewell);
  TouristGuideManager::ToristGuide(TutorialStep::kOpeningQuestion, this);
  AddIdleWatch();
  VQGameManager::I().CheckSendSystemGift({});

  std::vector<int> unlocked;
  for (const GameLevelConfig& row : levelConfigs_) {
    if (!IsLocked(row) && PlayerGD::r().UnlockLevels.contains(row.Level)) unlocked.push_back(row.Level);
  }
  if (!unlocked.empty()) taskQuence_.AddTask([this, unlocked] { PlayUnlockAnimation(unlocked); });
  taskQuence_.AddTask(Bind(this, &LevelMapUICtrl::CheckAutoOpenBetUI));
  taskQuence_.ExeTask();
}

// The tiles animate side by side, not in turn. Each waits 0.5 seconds while the lock's clip plays,
// turns white, then shrinks and drops its lock part for another 0.5.
void LevelMapUICtrl::PlayUnlockAnimation(const std::vector<int>& levels) {
  for (const int level : levels) {
    const LevelItem_IC& tile = levelToLevelItems_.at(level);
    AnimationExtension::OrderPlay(tile.lockIcon->Get<Animation>());
    Tweens::Sequence(this)
        .Wait(kUnlockSeconds)
        .Call([icon = tile.icon] { icon->SetColor(kWhite); })
        .Append(Tweens::Scale(tile.lockPart, 0.f, kUnlockSeconds))
        .Join(Tweens::MoveY(tile.lockPart, kLockFallY, kUnlockSeconds));
  }
  // One second covers the whole animation, however many levels there are. Without this step the
  // queue would stop here and CheckAutoOpenBetUI would not run.
  SchudleManger::I().Schudle(taskQuence_.Next(), 2 * kUnlockSeconds);
}

void LevelMapUICtrl::CheckAutoOpenBetUI() {
  // Reading the flag also clears it, so one request opens the bet screen at most once.
  if (std::exchange(RunState<MapState>().AutoOpenBetUI, false)) {
    // Copied because the tap path writes the engine's level; a reference into the engine could end
    // up being assigned to itself.
    const GameLevelConfig lastPlayed = ClassicBingoEngine::LevelConfig();
    OnClickLevelItem(lastPlayed);
  }
  taskQuence_.ExeTask();
}

void LevelMapUICtrl::StartGuide(int index, TouristGuideUICtrl&) {
  RemoveIdleWatch();
  // The step points at the first tile, and a tutorial that starts over may find the map on another page.
  if (index == TutorialStep::kPickLevel) levelPageList_->TurnToPage(0);
}

// The opening question leads on to picking a level, and the end of that step acts as a tap on
// level 1. The idle watch that StartGuide removed comes back in either case.
void LevelMapUICtrl::EndGuide(int index, TouristGuideUICtrl&) {
  if (index == TutorialStep::kOpeningQuestion) {
    TouristGuideManager::ToristGuide(TutorialStep::kPickLevel, this);
  } else if (index == TutorialStep::kPickLevel) {
    if (const GameLevelConfig* row = VQPCD::GetBigLevelConfig(kTutorialLevel)) OnClickLevelItem(*row);
  }
  AddIdleWatch();
}

void LevelMapUICtrl::ShowUnlockTip(int level) {
  const GameLevelConfig* row = VQPCD::GetBigLevelConfig(level);
  if (!row) return;
  // The panel is bound on first use and kept, so that showing it again does not add the click
  // handlers a second time.
  if (!unlockTipItem_) {
    unlockTipItem_.emplace(unlockTip_);
    OnClick(unlockTipItem_->close, [this] { CloseUnlockTip(/*isBuy=*/false); });
    OnClick(unlockTipItem_->play, &LevelMapUICtrl::BuyLevelClick);
  }
  unlockTipItem_->tipText->SetText(fmt::format("Unlock at level {} \n\r or cost $2.99", row->UnlockLevel));
  unlockTipLevel_ = level;
  unlockTip_->SetActive(true);
  DialogPanel::Open(unlockTipItem_->content);
}

// unlockTipLevel_ doubles as the open flag: the first close empties it, and a further close finds
// nothing and returns.
void LevelMapUICtrl::CloseUnlockTip(bool /*isBuy*/) {
  if (!std::exchange(unlockTipLevel_, std::nullopt)) return;
  DialogPanel::Close(unlockTipItem_->content);
  // Asks again when the time is up instead of simply hiding. If the tip is closed and shown again
  // 0.3 seconds later, the callback at 0.5 finds a level set and leaves the panel on.
  SchudleManger::I().Schudle([this] { unlockTip_->SetActive(unlockTipLevel_.has_value()); }, kTipCloseSeconds, this);
}

// Opens the summary with made-up tallies and no round played. The tile is matched by its node, so
// a blank tile, which is not in levelToLevelItems_, finds no row and nothing happens.
void LevelMapUICtrl::TestSummary(const Handle<Node>& tile) {
  const auto isOfTile = [&](const GameLevelConfig& row) { return levelToLevelItems_.at(row.Level).self == tile; };
  const auto row = std::ranges::find_if(levelConfigs_, isOfTile);
  if (isLeaving_ || row == levelConfigs_.end()) return;

  ChooseLevel(*row);
  const auto bets = BingoPCD::GetMultiple<std::vector<int>>(BingoPCD::PerCardBetValues);
  // Set before the engine is created and before the box type below, which is chosen from this bet.
  if (!bets.empty()) BingoEngine::SetPerCardBet(bets.front());
  const auto engine = CreateRoundEngine();
  if (!engine) return;

  using enum ItemType;
  const ToolsItem tallies[] = {{Xp, 50},      {Coin, 50},       {Diamond, 50}, {XpTool, 2},      {Bingo, 2},
                               {Puzzle, 100}, {MarkNumber, 50}, {DoubleXp, 1}, {DoubleAllWin, 1}};
  for (const auto& [kind, count] : tallies) engine->AddNRR(kind, count);
  engine->AddNRR(VQPCD::GetBoxType(BingoEngine::PerCardBet()), 1);
  LeaveFor(VQPUI::I().SummaryUI, *row);
}
