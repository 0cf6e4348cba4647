/*
 * Runs the summary from payout to the next screen. OnStart prepares the playback and schedules the
 * payout ahead of it; the task chain then plays the rewards, the tutorial check and Finish, which
 * brings up the ways out. Leaving at any time goes through LeaveFor, which pays if need be, stops
 * the chain, jumps to the final amounts and swaps screens. The engine's records tell whether the
 * round has been paid, so several paths may call PayOut.
 */
#include "lobby/summary/summary_screen.h"

#include <algorithm>

#include "data/net/net_define.h"
#include "data/player/pdm.h"
#include "data/player/player_options.h"
#include "defs/screens.h"
#include "framework/assets/resource_manager.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/ui_manager.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/store/store_window.h"
#include "lobby/tutorial/step.h"
#include "lobby/tutorial/step_numbers.h"
#include "platform/ui/graphics/image.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "services/ads/ads_manager.h"
#include "services/user/user_client.h"
#include "ui/assets/bingo_assets.h"
#include "ui/overlay/tip_manager.h"
#include "ui/top_bar/top_bar.h"

namespace {

constexpr float kPayoutDelaySeconds = 0.5f;
constexpr float kGuideDelaySeconds = 0.5f;
constexpr int kRoundsPerAd = 2;
// What the tutorial's last step records for its two buttons.
constexpr std::string_view kChoseLobby = "1";
constexpr std::string_view kChoseContinue = "2";

/// Does nothing for a round that has been paid.
void PayOut(const std::shared_ptr<ClassicBingoEngine>& engine) {
  // Records exist once the round has been paid, so the timer, a lost focus, quitting and leaving
  // can all come here and only the first pays. A null engine has nothing to pay.
  if (!engine || !engine->SummaryInfos().empty()) return;
  engine->Summary();
  // Saved straight after the payout, before the ranking points are sent.
  PDM::Save();
  if (const int bingos = engine->GetNRR(ItemType::Bingo); bingos > 0) {
    for (const RankType board : {RankType::Daily, RankType::Weekly, RankType::Monthly}) {
      AnalyseManager::I().AddRankPoint(EnumName(board), bingos);
    }
  }
}

int PowerShopGuideState() { return TouristGuideManager::GetTouristGuideState(TutorialStep::kPowerShop); }

bool HasChosen(const TouristGuideUICtrl& ui, std::string_view choice) {
  // A step of another type makes the cast null and counts as no choice.
  const auto* step = dynamic_cast<const CoomTouristGuidUICtrl*>(&ui);
  return step && std::ranges::count(step->UIDatas, choice) > 0;
}

}  // namespace

void VesperQuillSummaryUICtrl_Base::FindObjs() {
  background_ = Require<Image>("Background");
  topBar_ = Require<TopBarCtrl>("TopBar");
  content_ = Require("Content");
  rewardInfoPart_ = content_->Require("LeftPart/RewardInfoPart");
  rewadItems_ = content_->Require("CenterPart/RewadItems");
  collectPart_ = content_->Require("CenterPart/CollectPart");
  // The parts that the playback of the rewards fills in once the round is over.
  RewardPlayback::RequireParts({rewardInfoPart_, rewadItems_, collectPart_});
}

void VesperQuillSummaryUICtrl_Base::InitUIEvent() {
  skipButton_ = OnClick("Content/LeftPart/SkipButton", &VesperQuillSummaryUICtrl_Base::OnSkipButtonClick);
  contiuneButton_ = OnClick("Content/LeftPart/ContiuneButton", &VesperQuillSummaryUICtrl_Base::OnContiuneButtonClick);
}

void SummaryUICtrl::OnAwake() {
  VesperQuillSummaryUICtrl_Base::OnAwake();
  // Null when there is no last round or it is of another type; OnStart then sets nothing up and
  // `playback_` stays empty.
  lastEngine_ = std::dynamic_pointer_cast<ClassicBingoEngine>(BingoEngine::LastEngine());
}

void SummaryUICtrl::OnStart() {
  if (!lastEngine_) return;
  const std::string level = std::to_string(ClassicBingoEngine::LevelConfig().Level);
  if (const SpriteRef scenery = VQPCD::LoadBackground(level)) background_->SetSprite(scenery);
  // Built before the payout, because it has to show how things stood until then.
  playback_.emplace(this, *lastEngine_, RewardPlayback::Parts{rewardInfoPart_, rewadItems_, collectPart_});

  // The payout is not tied to the screen: it is owed even if the screen has gone by then.
  SchudleManger::I().Schudle([engine = lastEngine_] { PayOut(engine); }, kPayoutDelaySeconds);
  // Scheduled after the payout with the same delay, since AddSteps reads the records that the
  // payout leaves. Unlike the payout, it is bound to the screen.
  SchudleManger::I().Schudle(Bind(this, &SummaryUICtrl::StartPlayback), kPayoutDelaySeconds);

  contiuneButton_->Owner()->SetActive(false);
  // While the power shop's guide is unfinished there is no skipping, as that would jump over
  // CheckTutorial.
  skipButton_->Owner()->SetActive(PowerShopGuideState() != TouristGuideCode::UnFinishTorist);
  // Counted now, so that the advert check on Continue already includes this round.
  PlayerGOD::w().PlayBingoTimes = Reachable::Added(Reachable::kCount, PlayerGOD::r().PlayBingoTimes, 1);
  if (!AdsSuperManager::I().InterAdIsLoad()) AdsSuperManager::I().LoadInterAd();
}

void SummaryUICtrl::OnDestroy() {
  // The tasks hold pointers to this screen and its playback, so they go before anything else.
  taskQuence_.ClearnTask();
  if (MessageManger::Existing()) MessageManger::SendMessage(ProjectMessage::SummaryFinish);
  if (const auto quests = GameTaskMananger::Existing()) quests->ClearnNewFinish();
}

void SummaryUICtrl::OnFocusChange(bool focused) {
  // A phone may end a game in the background without notice.
  if (!focused && playback_) PayOut(lastEngine_);
}

void SummaryUICtrl::OnQuit() { PayOut(lastEngine_); }

void SummaryUICtrl::StartPlayback() {
  // The player can leave before the delay is over; the steps would then start on a playback that
  // has been skipped already.
  if (isLeaving_) return;
  playback_->AddSteps(taskQuence_);
  // The check comes after the rewards, and Finish last, so the ways out appear when both are over.
  taskQuence_.AddTask(Bind(this, &SummaryUICtrl::CheckTutorial));
  taskQuence_.AddTask(Bind(this, &SummaryUICtrl::Finish));
  taskQuence_.ExeTask();
}

void SummaryUICtrl::CheckTutorial() {
  // With the guide finished the chain moves on at once. Otherwise it rests here until the farewell
  // step starts and StartGuide runs the next task.
  if (PowerShopGuideState() == TouristGuideCode::FinishTorist) return taskQuence_.ExeTask();
  GameChargeUICtrl::Show(GameChargeUICtrl::PowerType);
  StartGuideSoon(TutorialStep::kPowerShop);
}

void SummaryUICtrl::StartGuideSoon(int step) {
  SchudleManger::I().Schudle([this, step] { TouristGuideManager::ToristGuide(step, this); }, kGuideDelaySeconds, this);
}

void SummaryUICtrl::StartGuide(int index, TouristGuideUICtrl&) {
  if (index == TutorialStep::kPowerShop) {
    if (const auto store = GameChargeUICtrl::I()) store->StandAboveGuide();
  }
  // Resumes the chain that CheckTutorial left waiting, which brings on Finish while the farewell
  // is showing.
  if (index == TutorialStep::kFarewell) taskQuence_.ExeTask();
}

void SummaryUICtrl::EndGuide(int index, TouristGuideUICtrl& ui) {
  if (index == TutorialStep::kPowerShop) {
    GameChargeUICtrl::Close();
    StartGuideSoon(TutorialStep::kFarewell);
  } else if (index == TutorialStep::kFarewell) {
    // The farewell's two choices do what the buttons do, except that going to the lobby this way
    // shows no advert.
    if (HasChosen(ui, kChoseLobby)) OnClickTopBarHome();
    if (HasChosen(ui, kChoseContinue)) OnContiuneButtonClick();
  }
}

void SummaryUICtrl::Finish() {
  skipButton_->Owner()->SetActive(false);
  contiuneButton_->Owner()->SetActive(true);
  topBar_->InitShowToBack(Bind(this, &SummaryUICtrl::OnLobbyButtonClick));
}

void SummaryUICtrl::OnSkipButtonClick() {
  skipButton_->SetInteractable(false);
  // Skipping is leaving: LeaveFor ends the playback and shows the final amounts, so no separate
  // path is needed.
  OnContiuneButtonClick();
}

void SummaryUICtrl::OnContiuneButtonClick() {
  contiuneButton_->SetInteractable(false);
  // Due on every second round: a count of 4 leaves 0 and allows an advert, 5 leaves 1 and does
  // not.
  const bool isAdDue = PlayerGOD::r().PlayBingoTimes % kRoundsPerAd == 0;
  LeaveFor(VQPUI::I().BetSelectUI, isAdDue && AdsSuperManager::I().CanShow());
}

void SummaryUICtrl::OnLobbyButtonClick() {
  topBar_->BackButton->SetInteractable(false);
  // The way back to the map ignores the round count and shows an advert whenever one is ready.
  LeaveFor(UITypeDefine::I().LevelMapUI, AdsSuperManager::I().CanShow());
}

void SummaryUICtrl::OnClickTopBarHome() { LeaveFor(UITypeDefine::I().LevelMapUI, /*withAd=*/false); }

void SummaryUICtrl::LeaveFor(const GameAsset& screen, bool withAd) {
  // The first call wins; a second button or a guide's choice finds the flag set and does nothing.
  if (std::exchange(isLeaving_, true)) return;
  // Must precede SkipToEnd, which reads the payout's record. A player who leaves within the first
  // half second gets here before the timer has paid.
  PayOut(lastEngine_);
  // First, or the animations that are completed next would start further steps.
  taskQuence_.ClearnTask();
  if (playback_) playback_->SkipToEnd();

  // Holds a copy of `screen` and no pointer to this object, as it runs only after the advert or
  // once the cover is up.
  const auto swap = [screen] {
    // Where the next screen cannot open, the map is the way on; a map that cannot open is not tried twice.
    const GameAsset& map = UITypeDefine::I().LevelMapUI;
    if (!UIManager::I().OpenUISync(screen) && screen != map) UIManager::I().OpenUISync(map);
    UIManager::I().Close(VQPUI::I().SummaryUI, /*isDestroy=*/true);
  };
  // The advert takes over the swap, so neither the cover nor the reading ahead below is used.
  if (withAd) return AdsSuperManager::I().ShowInterAd(swap);
  // Read while the cover plays, so that the next screen's first frame only makes its copy, and builds the map's pages
  // without reading their icons.
  SchudleManger::I().NextFrame([screen] { ResourceManager::I().Preload(screen); });
  if (screen == UITypeDefine::I().LevelMapUI) SchudleManger::I().NextFrame(2, VQPCD::ReadAheadLevelMapIcons);
  TipUIManagerCtrl::I().SenceSwapAniShow([swap] {
    TipUIManagerCtrl::I().SenceSwapAniHidden();
    swap();
  });
}
