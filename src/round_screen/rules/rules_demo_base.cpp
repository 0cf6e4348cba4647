/*
 * Plays one run as a queue of start tasks followed by a repeating loop. StartInit initialises the
 * engine, then the queue creates and fills the card, picks the numbers and starts the loop. On a
 * tick the loop takes one number from the end of the list, calls it in the engine and daubs it on
 * the cards in play. The run ends through the RuleFinish message, which comes from here only when
 * the numbers have run out and the wait after them has passed.
 */
#include "round_screen/rules/rules_demo_base.h"

#include <algorithm>

#include "core/helpers/random_helper.h"
#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "round_screen/cards/card_view.h"

namespace {

constexpr float kGiveUpSeconds = 30;
/// The numbers that a shuffled run is filled up to; the upper bound is exclusive.
constexpr int kFewestDaubs = 10;
constexpr int kMostDaubs = 15;

/// The numbers that the card needs to win, shuffled among a few that change nothing.
std::vector<int> PickNumbers(const BingoPanel& card) {
  std::vector<int> numbers;
  std::vector<int> fillers;
  for (const BingoNode* node : card.AllNodes()) {
    const BingoShapeNode& place = node->ToShapeNode();
    if (place.IsMustCallNode) {
      numbers.push_back(node->Number);
    } else if (!place.IsClassKeyNode && !place.IsAvoidCallNode) {
      fillers.push_back(node->Number);
    }
  }
  // The draw sets a target of 10 to 14 numbers. With 6 needed numbers and a draw of 12, 6 fillers
  // are added; with 13 needed and a draw of 10, `wanted` is -3 and the clamp makes it 0. It can't
  // pass the count of fillers either.
  const std::ptrdiff_t wanted = RandomHelper::Random(kFewestDaubs, kMostDaubs) - std::ssize(numbers);
  numbers.insert(numbers.end(), fillers.begin(), fillers.begin() + std::clamp(wanted, {}, std::ssize(fillers)));
  RandomHelper::Confuse(numbers);
  RandomHelper::Confuse(numbers);
  return numbers;
}

}  // namespace

void BingoGameRuleBase::OnStart() {
  MessageManger::AddEvent(this, BingoGameEvent::RuleFinish, &BingoGameRuleBase::OnRuleFinish);
  MessageManger::AddEvent(this, BingoGameEvent::SelectNode, &BingoGameRuleBase::OnSelectNode);
  StartInit();
}

void BingoGameRuleBase::OnDestroy() {
  MessageManger::RemoveEvent(this);
  taskQuence_.ClearnTask();
}

void BingoGameRuleBase::StartInit() {
  Engine->Init(PanelCount);
  InitGameStartTask();
}

void BingoGameRuleBase::InitGameStartTask() {
  taskQuence_.AddTask(Callback<>([this] { CreatePanels(PanelCount); }));
  taskQuence_.AddTask(Bind(this, &BingoGameRuleBase::InitPanels));
  taskQuence_.AddTask(Bind(this, &BingoGameRuleBase::CreateStartFreeItems));
  taskQuence_.AddTask(Bind(this, &BingoGameRuleBase::SetDaubeNumbers));
  taskQuence_.AddTask(Bind(this, &BingoGameRuleBase::GameStart));
  Engine->UpdateGameState(BingoGameState::Init);
  // Runs the first task. A task must call ExeTask itself when it is done, as SetDaubeNumbers does,
  // or the queue stands still.
  taskQuence_.ExeTask();
}

void BingoGameRuleBase::SetDaubeNumbers() {
  const BingoPanelBaseCtrl& view = *PanelCtrls.front();
  if (view.RulerCanRamdomDad) {
    daubeNumbers_ = PickNumbers(*view.PanelData());
  } else {
    daubeNumbers_ = Engine->GetWillCallNumbers();
    // Numbers are taken from the back, so the engine's order is reversed to daub its first number
    // first.
    std::ranges::reverse(daubeNumbers_);
  }
  taskQuence_.ExeTask();
}

void BingoGameRuleBase::GameStart() {
  ContiuneDaube();
  Engine->DoGameStart();
}

void BingoGameRuleBase::ContiuneDaube() {
  Engine->UpdateGameState(BingoGameState::PlayIng);
  // Removed before it is added, so that a call while the loop is running leaves one loop and not
  // two.
  SchudleManger::I().RemoveLoopSchudle(DaubLoop());
  SchudleManger::I().LoopSchudle(DaubLoop(), this, DaubeSpeed);
}

void BingoGameRuleBase::StopDaube() {
  Engine->UpdateGameState(BingoGameState::Stop);
  SchudleManger::I().RemoveLoopSchudle(DaubLoop());
}

bool BingoGameRuleBase::DaubeNumber(float /*elapsed*/, int /*count*/) {
  if (daubeNumbers_.empty()) {
    // The last daub may still bring a result, so the card's view gets 30 seconds to report it. The
    // false ends the loop, so the timer is set once.
    SchudleManger::I().Schudle(Bind(this, &BingoGameRuleBase::AutoFinish), kGiveUpSeconds, this);
    return false;
  }
  // Keeps the loop without using up a number while the run is paused.
  if (Engine->GameState() == BingoGameState::Stop) return true;
  if (IsGameOver()) return false;

  const int number = daubeNumbers_.back();
  daubeNumbers_.pop_back();
  Engine->OnCallNumber(number);
  for (const Handle<BingoPanelBaseCtrl>& view : ViewsInPlay()) {
    view->DoCallNumberThing(number);
    view->SelectNodeByNumber(number, DaubKind::Nst_Auto);
  }
  return true;
}

void BingoGameRuleBase::AutoFinish() {
  if (!ViewsInPlay().empty()) MessageManger::SendMessage(BingoGameEvent::RuleFinish);
}

void BingoGameRuleBase::OnRuleFinish() {
  // The timer has to go as well as the loop: left pending, it could end the next run early.
  SchudleManger::I().UnSchudle(Bind(this, &BingoGameRuleBase::AutoFinish));
  SchudleManger::I().RemoveLoopSchudle(DaubLoop());
}
