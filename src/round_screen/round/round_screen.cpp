/*
 * Carries a round from the making of its engine to the screen that follows, mostly by overriding
 * steps of the base class. Most start steps move the queue taskQuence_ on by handing its Next() to
 * a timer or to the overlay, so a step that drops it would stall the round. An end that the player
 * sees passes through DoGameOver, which a pending purchase can put off, and then DoGameOverTask,
 * which queues the tip and the way out. The flag isPayoutDue_ links that end to PayOut, which
 * OnQuit and Leave call and which clears it.
 */
#include "round_screen/round/round_screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "defs/screens.h"
#include "framework/assets/resource_manager.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "framework/screens/screen_adaptation.h"
#include "framework/screens/ui_manager.h"
#include "framework/widgets/swipe_detector.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphics/image.h"
#include "round_engine/config/item_kinds.h"
#include "round_engine/config/levels.h"
#include "round_engine/config/round_options.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_engine/round/call_number_manager.h"
#include "round_engine/round/engine_factory.h"
#include "round_screen/cards/card_view.h"
#include "round_screen/cards/small_assets.h"
#include "round_screen/round/item_flights.h"
#include "round_screen/round/tip_overlay.h"
#include "round_screen/toolbar/tool_layer.h"
#include "ui/assets/bingo_assets.h"
#include "ui/assets/level_screens.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"
#include "ui/sound/sound_type.h"

namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kFreeItemsSeconds = 1;
constexpr float kRocketSeconds = 4;
/// Before "Round over": long enough to see the last bingo, or else hardly at all.
constexpr float kLastBingoSeconds = 2;
constexpr float kPlainEndSeconds = 0.1f;
constexpr float kGameOverTipSeconds = 3;
constexpr int kLastHintedPlayerLevel = 4;
constexpr std::size_t kMostBingosOnACard = 4;

// In an ordinary level a card counts while it has fewer than four bingos: three still count, four
// do not. In a special level it counts only if it has reached the state CantOpration without a
// single bingo.
bool CouldHaveWonMore(const BingoPanel& card) {
  if (!VQPCD::IsSpecial(ClassicBingoEngine::LevelConfig())) return card.BingoInfos.size() < kMostBingosOnACard;
  return card.PanelSate() == PanelSate::CantOpration && card.BingoInfos.empty();
}

}  // namespace

void BingoGameMainUICtrl_Base::FindObjs() {
  background_ = Require<Image>("Background");
  bingoGameContent_ = Require("BingoGameContent");
  bigCardScrollRect_ = Require<ScrollView>("BingoGameContent/BigCardScrollRect");
  smallCardScrollRect_ = Require<ScrollView>("BingoGameContent/SmallCardScrollRect");
  TempContaner = Require("BingoGameContent/TempContaner");
}

Handle<VesperQuillContentCtrl> VesperQuillContentCtrl::Me() { return I().As<VesperQuillContentCtrl>(); }

// The cast is not checked at run time, so whatever CreateRoundEngine returns has to be a
// ClassicBingoEngine. Engine must be set as well, which it is not before OnAwake.
ClassicBingoEngine& VesperQuillContentCtrl::VQEngine() const { return static_cast<ClassicBingoEngine&>(*Engine); }

void VesperQuillContentCtrl::OnAwake() {
  BingoGameMainUICtrl_Base::OnAwake();
  const GameLevelConfig& level = ClassicBingoEngine::LevelConfig();
  gameContents_.emplace(level);
  Engine = CreateRoundEngine();
  if (!Engine) throw std::runtime_error("No engine plays levels of the type \"" + level.LevelType + '"');
  // Has to come before the panel is loaded, because it picks the big or the small view and sets
  // panelContaner_, the parent that LoadPanel is given.
  InitUICardModelData();
  panelPrefab_ = VQPCD::LoadPanel(level.PanelPath, panelContaner_);
  // A round without its cards could never end, and one without the templates of its banners would fail at its first
  // bingo, so the screen stack takes it away before the fee is taken.
  if (!panelPrefab_ || !BingoSmallAssetsCtrl::Load()) TransformExtensions::SetUIIsBroken(Owner(), true);
}

void VesperQuillContentCtrl::OnStart() {
  // OnAwake throws when no engine fits the level, which leaves Engine empty; nothing is then
  // subscribed or started.
  if (!Engine) return;
  MessageManger::AddEvent(this, CameraViewEvent::Resize, &VesperQuillContentCtrl::ScalePanelGrids);
  MessageManger::AddEvent(this, VQEnvets::CardShowModelChange, &VesperQuillContentCtrl::OnCardShowModelChange);
  bingoGameContent_->Require<GustureCapture>()->OnGustureEnd.Add(
      Bind(this, &VesperQuillContentCtrl::GusturePageChange));

  const GameLevelConfig& level = ClassicBingoEngine::LevelConfig();
  if (const SpriteRef scenery = VQPCD::LoadBackground(std::to_string(level.Level))) background_->SetSprite(scenery);

  CloseScreensBeneath();
  BingoGameMainUICtrl_Base::OnStart();
  SchudleManger::I().NextFrame([] { UIManager::I().UpdateRenderIndexs(); });
  gameContents_->Start();
}

void VesperQuillContentCtrl::OnUpdate() {
  // Comes before the base's update, so that a cover that has just appeared can hold the round
  // within the same frame.
  HoldWhileCovered();
  BingoGameMainUICtrl_Base::OnUpdate();
}

void VesperQuillContentCtrl::OnQuit() {
  // A round that is played out but not yet ended is settled here, which sets isPayoutDue_ for the
  // call below. One left halfway is not settled and so pays nothing.
  if (Engine && !IsGameOver() && IsPlayedOut()) SettleUnseen();
  // The summary screen, which pays a finished round, is still some seconds away.
  PayOut();
}

void VesperQuillContentCtrl::PayOut() {
  // The flag is cleared as it is read, so a second call, say from OnQuit after Leave has paid,
  // does nothing.
  if (!std::exchange(isPayoutDue_, false)) return;
  VQEngine().Summary();
  PDM::Save();
}

void VesperQuillContentCtrl::OnDestroy() {
  BingoGameMainUICtrl_Base::OnDestroy();
  MessageManger::RemoveEvent(this);
  // The contents are made in OnAwake, so they are missing if the screen goes before that has run.
  if (gameContents_) gameContents_->OnDestroy();
}

// The start steps.

void VesperQuillContentCtrl::ContinueAfter(float seconds) {
  SchudleManger::I().Schudle(taskQuence_.Next(), seconds, this);
}

void VesperQuillContentCtrl::CreatePanels(int count) {
  BingoGameMainUICtrl_Base::CreatePanels(count);
  // ScalePanelGrids reaches only the cards that exist when it runs, and it first ran in OnAwake.
  // New cards therefore take the scale it left behind.
  for (const auto& view : PanelCtrls) view->Owner()->SetScale(panelScale_);
}

void VesperQuillContentCtrl::DoUIOpenAni() { ContinueAfter(kOpeningSeconds); }

void VesperQuillContentCtrl::CreateStartFreeItems() {
  ItemFlights::ShowFreeItemCreateAni(VQEngine().DoStartCreateFreeItems(), TempContaner, panelScale_);
  DaubFreeCenters();
  ContinueAfter(kFreeItemsSeconds);
}

void VesperQuillContentCtrl::ShowReading() {
  // The overlay gets the queue's next step as its callback, so the round goes on only when the
  // count-in is over. If the cards are covered, the count-in itself waits too.
  WhenInSight([this] { VesperQuillTipUICtrl::I()->ShowReading123(taskQuence_.Next()); });
}

void VesperQuillContentCtrl::GameStart() {
  if (NeedTouriGuide()) {
    StartGuidedRound();
  } else {
    // Asked again although the count-in has already waited for a clear view, since something may
    // have come over the cards in the meantime.
    WhenInSight([this] { BingoGameMainUICtrl_Base::GameStart(); });
  }
}

// Play.

void VesperQuillContentCtrl::OnCallNumber(int number) {
  BingoGameMainUICtrl_Base::OnCallNumber(number);
  // The lesson's own pointer shows what to daub, and only that; its first steps are over by the time it calls.
  const bool isLesson = NeedTouriGuide() || !toristNodes_.empty();
  // The limit is inclusive: a player of level 4 still gets the hint, one of level 5 does not.
  if (isLesson || PlayerGD::r().PlayerLevel > kLastHintedPlayerLevel) return;
  for (const auto& view : ViewsInPlay()) view->TipNumberCalled(number);
}

void VesperQuillContentCtrl::OnUsePower(const UsePowerParm& use) {
  const Vec2 from = VesperQuillToolUICtrl::I()->PowerIconPos();
  // Powers come in two kinds. Those that choose cells by themselves arrive as daub results, of
  // which only the right ones are shown; the others leave an item on each of the given cells.
  if (BingoPCF::IsAutoSelectTools(use.Item.ItemType())) {
    for (const DaubResult& result : use.UsePowerResults) {
      if (result->IsSelectRight) ShowPowerDaub(result, from);
    }
    return;
  }
  for (const Handle<BingoNode>& cell : use.Nodes) {
    // Only cells on the page in view get a flight. On other pages the item is put in place
    // directly, as nobody would see it fly.
    if (IsNowPage(cell->Panel().PanelId)) {
      ItemFlights::FlyItem(*cell, from, TempContaner, panelScale_);
    } else {
      ItemFlights::PlaceItem(*cell, TempContaner);
    }
  }
}

// Both branches end in DoSelectRightNode, so the card's view shows the daub whichever page it is
// on. On the current page that call is handed to the flight as its callback; on another page it is
// made at once.
void VesperQuillContentCtrl::ShowPowerDaub(const DaubResult& result, Vec2 from) {
  const Handle<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(*result->Panel);
  if (IsNowPage(result->Panel->PanelId)) {
    ItemFlights::FlyDauber(*result->Node, from, TempContaner, panelScale_,
                           [view, result] { view->DoSelectRightNode(result); });
  } else {
    view->DoSelectRightNode(result);
  }
}

// After the last number.

void VesperQuillContentCtrl::OnCallNumberFinish() {
  // Nothing here sets this back, so the round still counts as played out in IsPlayedOut if more
  // numbers are called later.
  hasCalledAll_ = true;
  // Shows the full countdown at once, while the countdown itself starts only after
  // kEndStateDelaySeconds.
  MessageManger::SendMessage(BingoGameEvent::CallNumberTimeUpate, BingoPCD::CountDownInValue());
  StartCallNumberFinishWaitAfter(kEndStateDelaySeconds);
}

bool VesperQuillContentCtrl::CallNumberFinishWait(float /*elapsed*/, int count) {
  // Zero is still shown, and the round ends one count later. With a countdown of 10, count 0 sends
  // 10, count 10 sends 0, and count 11 gives -1 and ends the round.
  const int secondsLeft = BingoPCD::CountDownInValue() - count;
  if (secondsLeft < 0) {
    DoGameOver(GameOverKind::GO_TimeOver);
    return false;
  }
  MessageManger::SendMessage(BingoGameEvent::CallNumberTimeUpate, secondsLeft);
  return true;
}

void VesperQuillContentCtrl::UseRocket() {
  // Nothing may end the round before the rockets have daubed what was paid for.
  CancelCallNumberFinishWait();
  VesperQuillToolUICtrl::I()->LockEndButtons();

  VQPCD::PlaySound(SoundType::rocket);
  // The engine names the cards, and the view of each then plays its own rocket. The end below goes
  // by the clock and does not ask the views, so kRocketSeconds has to cover the whole flight.
  for (const BingoPanel* card : VQEngine().UseRoket()) BingoPCF::GetPanelCtrl(*card)->UseRocket();
  AfterPlaying(kRocketSeconds, [this] { DoGameOver(GameOverKind::GO_Rocket); });
}

// The end.

void VesperQuillContentCtrl::DoGameOver(GameOverKind kind) {
  // Any other end waits for the store, for a while. Leaving is the player's wish, and what the store answers later is
  // refunded.
  const Handle<VesperQuillTipUICtrl> tips = VesperQuillTipUICtrl::I();
  if (tips && tips->IsPurchasing() && kind != GameOverKind::GO_ForceQuit) {
    // Only the latest request is kept: if GO_TimeOver is followed by GO_Player during the wait,
    // the round ends as GO_Player.
    endAfterPurchase_ = kind;
    tips->onStoreAnswer = Bind(this, &VesperQuillContentCtrl::OnOfferAnswered);
    return;
  }
  BingoGameMainUICtrl_Base::DoGameOver(kind);
}

void VesperQuillContentCtrl::OnOfferAnswered(bool isBought) {
  // Emptied before it is acted on, so that a later answer cannot end the round again, and so that
  // DoGameOver is free to store a new kind if the other offer is still waiting.
  const std::optional<GameOverKind> kind = std::exchange(endAfterPurchase_, std::nullopt);
  // What was bought plays on and ends the round itself.
  if (kind && !isBought) DoGameOver(*kind);
}

void VesperQuillContentCtrl::DoGameOverTask(GameOverKind kind) {
  BingoGameMainUICtrl_Base::DoGameOverTask(kind);
  // Set for every end but a forced quit. OnQuit and Leave rely on it to know whether the round is
  // owed.
  isPayoutDue_ = kind != GameOverKind::GO_ForceQuit;
  VesperQuillTipUICtrl::I()->WithdrawOffers();
  // The tip is queued before the way out, and both are in the queue before ExeTask sets it going.
  ShowGameOverTip(kind);
  CloseGameMain(kind);
  taskQuence_.ExeTask();
  gameContents_->GameOver(kind);
}

bool VesperQuillContentCtrl::IsPlayedOut() const {
  const BingoGameState state = Engine->GameState();
  // The state is tested because a round that is still starting has no cards in play either, and
  // would otherwise pass for played out.
  const bool hasBegun = state == BingoGameState::PlayIng || state == BingoGameState::Stop;
  return hasBegun && (hasCalledAll_ || ViewsInPlay().empty());
}

void VesperQuillContentCtrl::SettleUnseen() {
  // A rocket that was paid for still counts. Its daubs go straight to the engine, without a
  // flight, and before the round is ended below, so that the result includes them.
  if (VesperQuillTipUICtrl::I()->IsRocketBought()) {
    for (BingoPanel* card : VQEngine().UseRoket()) {
      if (!BingoPanel::CanOpration(*card)) continue;
      for (const BingoGridNode* cell : BingoPCF::GetPanelCtrl(*card)->GetUseRocketNodes()) {
        Engine->DoSelectNode(*card, *cell->NodeData, DaubKind::Nst_Rocket);
      }
    }
  }
  // Calls the base's version by name: the override in this class would queue the tip and the
  // change of screens. It would also have set isPayoutDue_, which is why the next line does.
  BingoGameMainUICtrl_Base::DoGameOverTask(GameOverKind::GO_Player);
  isPayoutDue_ = true;
}

void VesperQuillContentCtrl::ShowGameOverTip(GameOverKind kind) {
  const float wait = kind == GameOverKind::GO_NoPanel ? kLastBingoSeconds : kPlainEndSeconds;
  taskQuence_.AddTask(Callback<>([this, wait] {
    // Both times count from the start of this task. After GO_NoPanel the tip appears at 2 seconds
    // and the queue goes on at 5; after any other end it is 0.1 and 3.1.
    SchudleManger::I().Schudle([] { VesperQuillTipUICtrl::I()->ShowGameOverTip(); }, wait, this);
    ContinueAfter(wait + kGameOverTipSeconds);
  }));
}

void VesperQuillContentCtrl::CloseGameMain(GameOverKind kind) {
  taskQuence_.AddTask(Callback<>([this, kind] {
    // A forced quit leads to the map, so there is no summary to read ahead.
    if (kind != GameOverKind::GO_ForceQuit) ReadAheadSummary();
    TipUIManagerCtrl::I().SenceSwapAniShow(Guard(this, [this, kind] { Leave(kind); }));
  }));
}

void VesperQuillContentCtrl::ReadAheadSummary() {
  // The summary opens as the cover closes. Its layout, then its puzzle, are read while the cover plays, a frame each
  // from the frame after the cover began, so that the summary's first frame only makes its copies.
  SchudleManger::I().NextFrame([] { ResourceManager::I().Preload(VQPUI::I().SummaryUI); });
  const auto puzzle = ClassicBingoEngine::PuzzleDeatil();
  if (!puzzle) return;
  // Level and count are copied now, so the read two frames later needs nothing from this screen.
  SchudleManger::I().NextFrame(2, [level = ClassicBingoEngine::LevelConfig().Level, count = puzzle->Detail.size()] {
    VQPCD::ReadAheadPuzzle(level, static_cast<int>(count));
  });
}

void VesperQuillContentCtrl::Leave(GameOverKind kind) {
  TipUIManagerCtrl::I().SenceSwapAniHidden();
  CloseGuideSteps();
  // The round can end under either of these, which would then stay open behind every later screen.
  UIManager::I().Close(UITypeDefine::I().GameSetUI, /*isDestroy=*/true);
  UIManager::I().Close(UITypeDefine::I().GameChargeUI, /*isDestroy=*/true);
  // A forced quit goes to the map with nothing owed. Otherwise the summary is opened
  // synchronously, because the result decides at once whether the round has to be paid here.
  if (kind == GameOverKind::GO_ForceQuit) {
    UIManager::I().OpenUI(UITypeDefine::I().LevelMapUI);
  } else if (!UIManager::I().OpenUISync(VQPUI::I().SummaryUI)) {
    // The round is owed all the same; the map is the way on.
    PayOut();
    UIManager::I().OpenUI(UITypeDefine::I().LevelMapUI);
  }
  // Comes last, so that the next screen has been asked for before the round goes away.
  VQPCD::CloseGameMain();
}

void VesperQuillContentCtrl::CheckShowTipMissBall(GameOverKind kind) {
  if (kind != GameOverKind::GO_TimeOver && kind != GameOverKind::GO_Player) return;
  BingoGridNodes missed;
  for (const auto& view : PanelCtrls) {
    if (!CouldHaveWonMore(*view->PanelData())) continue;
    std::ranges::copy(view->GetMissNodes(CallNumberManager::I().AleryCallNumbers()), std::back_inserter(missed));
  }
  // Without a missed cell no task is queued. This also guarantees that missed.back() below has a
  // cell to return.
  if (missed.empty()) return;

  taskQuence_.AddTask(Callback<>([this, missed] {
    const auto pageOf = [this](const BingoGridNode* cell) { return GetPage(cell->NodeData->Panel().PanelId); };
    // The page is checked when the task runs, not when it is queued. With misses on pages 2 and 3
    // and page 1 in view, it turns to 3, the page of the last one; with a miss on page 1 it stays.
    if (std::ranges::find(missed, NowPage, pageOf) == missed.end()) DoChangePage(pageOf(missed.back()));
    VesperQuillToolUICtrl::I()->ShowMissBall(missed, taskQuence_.Next());
  }));
}
