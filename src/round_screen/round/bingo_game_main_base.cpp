/*
 * Drives a round from the first start step to the game over. The start counts the pages, sets up
 * the engine and queues the start steps; the last of them puts the round in play and lets the
 * caller run. From then on messages bring in called numbers and daub requests, which go to the
 * engine first and to the card views after it. Two clocks are at work: playClock_ ticks only in
 * the PlayIng state, while the countdown after the last number runs on the shared scheduler and
 * has to be paused and resumed by hand.
 */
#include "round_screen/round/bingo_game_main_base.h"

#include <fmt/format.h>

#include "core/run_state.h"
#include "data/player/player_options.h"
#include "defs/project_message.h"
#include "framework/config/logger.h"
#include "framework/messages/message_bus.h"
#include "framework/nodes/children.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/frame_time.h"
#include "round_engine/config/round_options.h"
#include "round_engine/round/call_number_manager.h"
#include "round_screen/cards/card_view.h"

namespace {

constexpr float kAutoDaubDelaySeconds = 0.5f;
constexpr float kExtraBallsDelaySeconds = 1;
constexpr float kCountdownStepSeconds = 1;

Handle<BingoGameMainBase>& Newest() { return RunState<Handle<BingoGameMainBase>>(); }

void ReportFailure(const std::exception& failure) { CLoger::LogWarning(failure.what()); }

}  // namespace

Handle<BingoGameMainBase> BingoGameMainBase::I() { return Newest(); }

BingoGameMainBase::BingoGameMainBase() : playClock_(&ReportFailure) {}

void BingoGameMainBase::OnAwake() { Newest() = this; }

void BingoGameMainBase::OnStart() {
  using enum BingoGameEvent;
  MessageManger::AddEvent(this, SelectNode, &BingoGameMainBase::OnSelectNode);
  MessageManger::AddEvent(this, SelectNodeTaskFinish, &BingoGameMainBase::OnSelectNodeTaskFinish);
  MessageManger::AddEvent(this, BingoFail, &BingoGameMainBase::OnPanelBingoFail);
  MessageManger::AddEvent(this, IsAutoSelectChange, &BingoGameMainBase::OnAutoSelectChange);
  MessageManger::AddEvent(this, CallNumberSpeechChange, &BingoGameMainBase::OnCallNumberSpeechChange);
  MessageManger::AddEvent(this, CallNumber, &BingoGameMainBase::OnCallNumber);
  MessageManger::AddEvent(this, UsePowers, &BingoGameMainBase::OnUsePower);
  MessageManger::AddEvent(this, CallNumberFinish, &BingoGameMainBase::OnCallNumberFinish);
  MessageManger::AddEvent(this, AddCallNumber, &BingoGameMainBase::OnAddCallNumber);
  MessageManger::AddEvent(this, ProjectMessage::PowerDataChange, &BingoGameMainBase::PlayerPowerDataChange);
  MessageManger::AddEvent(this, ProjectMessage::QuitGameIn, &BingoGameMainBase::DoQuitGameIn);
  // Comes after the subscriptions, so that a message sent during the start already finds its
  // handler.
  StartInit();
}

void BingoGameMainBase::OnUpdate() {
  // The engine is set from outside and may still be missing here. Leaving out the ticks is all it
  // takes to hold the waits of AfterPlaying() in a pause.
  if (Engine && Engine->GameState() == BingoGameState::PlayIng) playClock_.Tick(FrameTime::UnscaledDelta());
}

void BingoGameMainBase::OnDestroy() { MessageManger::RemoveEvent(this); }

// The start.

void BingoGameMainBase::StartInit() {
  // Rounds up: with 2 cards to a page, 3 cards give (3 + 2 - 1) / 2 = 2 pages.
  CountPages();
  Engine->Init(BingoEngine::PanelCount());
  InitGameStartTask();
}

void BingoGameMainBase::InitGameStartTask() {
  taskQuence_.AddTask(Callback<>([this] { CreatePanels(BingoEngine::PanelCount()); }));
  taskQuence_.AddTask(Bind(this, &BingoGameMainBase::InitPanels));
  // The base version of this step is empty and does not call ExeTask(), so the chain rests here
  // until an override continues it.
  taskQuence_.AddTask(Bind(this, &BingoGameMainBase::DoUIOpenAni));
  taskQuence_.AddTask(Bind(this, &BingoGameMainBase::CreateStartFreeItems));
  taskQuence_.AddTask(Bind(this, &BingoGameMainBase::ShowReading));
  taskQuence_.AddTask(Bind(this, &BingoGameMainBase::GameStart));
  // Set before the chain starts, so that it cannot overwrite the PlayIng that GameStart() sets at
  // its end.
  Engine->UpdateGameState(BingoGameState::Init);
  taskQuence_.ExeTask();
}

void BingoGameMainBase::CreatePanels(int count) {
  for (int i = 0; i < count; ++i) {
    const Handle<Node> card = TransformExtensions::GetChild(panelContaner_, i, panelPrefab_);
    card->SetName(fmt::format("Card{}", i));
    PanelCtrls.push_back(card->Require<BingoPanelBaseCtrl>());
  }
  // Unlike the other steps, this one continues in the next frame, so InitPanels() does not run in
  // the frame that creates the cards.
  SchudleManger::I().NextFrame(Guard(this, taskQuence_.Next()));
}

void BingoGameMainBase::InitPanels() {
  for (std::size_t i = 0; i < PanelCtrls.size(); ++i) PanelCtrls[i]->InitPanel(Engine->PanelDatas().at(i));
  taskQuence_.ExeTask();
}

void BingoGameMainBase::DaubFreeCenters() {
  for (const BingoNode* center : Engine->GetAllPanelCenterNodes()) {
    BingoPanelBaseCtrl& view = *BingoPCF::GetPanelCtrl(*center);
    if (!view.FreeCenter) continue;
    // Takes the same path as a player's daub, so a centre that is already selected is passed over.
    OnSelectNode(BingoPCF::CreateNodeSelectMsg(view, *view.BingoNodeToGridNode(*center), DaubKind::Nst_StartFree));
  }
}

void BingoGameMainBase::GameStart() {
  Engine->UpdateGameState(BingoGameState::PlayIng);
  Engine->DoGameStart();
  // The speed is set before the caller is let go, so that the first number already keeps to it.
  CallNumberManager::I().SetCallSpeed(BingoPCD::NumberCallSpeedValue());
  CallNumberManager::I().Contiune(/*immediately=*/true, /*isRestTime=*/true);
  AllowChangePage = true;
  taskQuence_.ExeTask();
}

// Pages.

void BingoGameMainBase::CountPages() { MaxPage = (BingoEngine::PanelCount() + PagePanelCount - 1) / PagePanelCount; }

bool BingoGameMainBase::IsNowPage(int panelIndex) const {
  // The range leaves out its upper end: page 2 with 2 cards to a page takes 2 <= index < 4, which
  // is cards 2 and 3.
  return PagePanelCount * (NowPage - 1) <= panelIndex && panelIndex < PagePanelCount * NowPage;
}

int BingoGameMainBase::GetPage(int panelIndex) const {
  // Card 3 with 2 to a page is on 3 / 2 + 1 = 2. A page size of 0 puts every card on page 1
  // instead of dividing by zero.
  return PagePanelCount == 0 ? 1 : panelIndex / PagePanelCount + 1;
}

// Calls and daubs.

std::vector<Handle<BingoPanelBaseCtrl>> BingoGameMainBase::ViewsInPlay() const {
  // Filters a copy: PanelCtrls must keep its order, because its indices are those of the engine's
  // cards. Callers can also loop over the result while their daubs take cards out of play.
  std::vector<Handle<BingoPanelBaseCtrl>> views = PanelCtrls;
  std::erase_if(views,
                [](const auto& view) { return !view->PanelData() || !BingoPanel::CanOpration(*view->PanelData()); });
  return views;
}

void BingoGameMainBase::OnCallNumber(int number) {
  Engine->OnCallNumber(number);
  for (const auto& view : PanelCtrls) {
    if (view->PanelData()->IsActive()) view->DoCallNumberThing(number);
  }
  if (Engine->IsAutoSelect()) {
    // The views in play are looked up when the delay ends, not now, so a card that finishes in
    // between is left alone.
    SchudleManger::I().Schudle([this, number] { AutoSelectNumber(number); }, kAutoDaubDelaySeconds, this);
  }
}

void BingoGameMainBase::AutoSelectNumber(int number) {
  for (const auto& view : ViewsInPlay()) view->SelectNodeByNumber(number, DaubKind::Nst_Auto);
}

void BingoGameMainBase::OnAutoSelectChange() {
  if (!PlayerGOD::r().IsAutoSelect) return;
  const auto isCalled = [](const BingoNode& node) { return CallNumberManager::I().IsCalled(node.Number); };
  for (const auto& view : ViewsInPlay()) {
    // Catches up on what was called before the switch was turned on. Numbers still to come are
    // taken care of by OnCallNumber().
    const BingoNodes missed = view->PanelData()->FindAllNodes({isCalled, BingoNode::NoSelect});
    view->SelectNodes(view->BingoNodeToGridNodes(missed), DaubKind::Nst_Auto);
  }
}

void BingoGameMainBase::OnSelectNode(const SelectNodeMsg& request) {
  if (!request.view) return;
  for (const BingoGridNode* cell : request.cells) {
    BingoNode& node = *cell->NodeData;
    // Tested for each cell just before its daub, so that one named twice, or still waiting for an
    // earlier request, does not reach the engine again.
    if (node.IsSelect() || node.SelectState == NodeSelectState::WaitSelect) continue;
    const DaubResult result = Engine->DoSelectNode(*request.view->PanelData(), node, request.kind);
    if (result->IsSelectRight) {
      request.view->DoSelectRightNode(result);
    } else {
      request.view->DoSelectErrorNode(result);
    }
  }
}

void BingoGameMainBase::OnCallNumberSpeechChange() {
  CallNumberManager::I().SetCallSpeed(BingoPCD::NumberCallSpeedValue());
}

void BingoGameMainBase::PlayerPowerDataChange() {
  BingoPowers& powers = *Engine->PowersManager;
  if (powers.NowState() == PowerState::NoPower) powers.InitNowUsePower();
}

// Pausing.

void BingoGameMainBase::Stop() {
  // Only PlayIng becomes Stop. A pause during the start leaves Init as it is, and one after the
  // end leaves GameOver, which Continue() relies on.
  if (Engine->GameState() == BingoGameState::PlayIng) Engine->UpdateGameState(BingoGameState::Stop);
  CallNumberManager::I().Stop();
  StopCallNumberFinishWait();
}

void BingoGameMainBase::Continue() {
  // The caller is shared between rounds: running it now would have it call during the start of the next.
  if (IsGameOver()) return;
  if (Engine->GameState() == BingoGameState::Stop) Engine->UpdateGameState(BingoGameState::PlayIng);
  CallNumberManager& caller = CallNumberManager::I();
  // Once the numbers have run out, there is only the countdown left to resume.
  if (!caller.CallNumberIsFinish()) caller.Contiune(/*immediately=*/false, /*isRestTime=*/false);
  ContinueCallNumberFinishWait();
}

// After the last number.

void BingoGameMainBase::OnCallNumberFinish() { StartCallNumberFinishWait(); }

void BingoGameMainBase::StartCallNumberFinishWaitAfter(float seconds) {
  AfterPlaying(seconds, Bind(this, &BingoGameMainBase::StartCallNumberFinishWait));
}

void BingoGameMainBase::StartCallNumberFinishWait() {
  // Countdown() builds a new value on each call. Removing, stopping and continuing pass an equal
  // one, made of the same object and method, to name this loop.
  SchudleManger::I().LoopSchudle(Countdown(), kCountdownStepSeconds);
}

void BingoGameMainBase::CancelCallNumberFinishWait() {
  // The countdown may be in either of two stages: its start still waiting on playClock_, or its
  // loop already running. Both are cancelled, since a start left waiting would bring the loop back
  // later.
  playClock_.UnSchudle(Bind(this, &BingoGameMainBase::StartCallNumberFinishWait));
  SchudleManger::I().RemoveLoopSchudle(Countdown());
}

void BingoGameMainBase::StopCallNumberFinishWait() { SchudleManger::I().StopLoopSchudle(Countdown()); }

void BingoGameMainBase::ContinueCallNumberFinishWait() { SchudleManger::I().ContinueLoopSchudle(Countdown()); }

void BingoGameMainBase::OnAddCallNumber() {
  // A caller that is still running needs no restart.
  if (!CallNumberManager::I().IsStop()) return;
  // There are numbers to call again, so the countdown to the end must not go on beside them. It
  // starts afresh with the next CallNumberFinish.
  CancelCallNumberFinishWait();
  AfterPlaying(kExtraBallsDelaySeconds,
               [] { CallNumberManager::I().Contiune(/*immediately=*/true, /*isRestTime=*/false); });
}

void BingoGameMainBase::UseRocket() {
  for (const auto& view : ViewsInPlay()) view->UseRocket();
  CancelCallNumberFinishWait();
}

// The end.

void BingoGameMainBase::OnSelectNodeTaskFinish(const DaubResult& result) {
  if (result->IsGameOver) DoGameOver(GameOverKind::GO_NoPanel);
}

void BingoGameMainBase::OnPanelBingoFail() {
  // A single failed card does not end the round; it ends when no view is left that takes daubs.
  if (ViewsInPlay().empty()) DoGameOver(GameOverKind::GO_NoPanel);
}

void BingoGameMainBase::DoGameOver(GameOverKind kind) {
  // The state tested here is set in DoGameOverTask(). An override of that method has to set it
  // too, or a second call gets through.
  if (IsGameOver()) return;
  AllowChangePage = false;
  CallNumberManager::I().Stop();
  CancelCallNumberFinishWait();
  // Start steps that are still to come would put the round in play again.
  taskQuence_.ClearnTask();
  DoGameOverTask(kind);
  CLoger::Log(fmt::format("gameOverType:{}", static_cast<int>(kind)));
}

void BingoGameMainBase::DoGameOverTask(GameOverKind kind) {
  // Set before the engine ends the round, so that a DoGameOver() called in the course of it
  // returns at once.
  Engine->UpdateGameState(BingoGameState::GameOver);
  Engine->DoGameOver(kind);
}
