/*
 * Runs the states of a slot game and announces its steps on the message bus. Spin() takes the
 * result from the machine first; SpinRoutine() then plays the reels, sends the result out and runs
 * the queued tasks, and UserSpinTaskFinish() makes the game ready again. InitGameMain() must come
 * before InitLineBets() and the first spin, as it makes the machine and loads the bets.
 */
#include "casino/slots/game/slots_game.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/run_state.h"
#include "framework/messages/message_bus.h"
#include "platform/scene/properties.h"

namespace casino {
namespace {

/// The first bet is the one at which the player could afford about this many spins.
constexpr std::int64_t kAffordableSpins = 100;

void CountDown(int& spinsLeft, SGMEvent whenNoneLeft) {
  // Counts down before it tests, so a count of 3 sends the message on the third call.
  if (--spinsLeft <= 0) MessageManger::SendMessage(whenNoneLeft);
}

}  // namespace

Handle<SlotsGameMain> SlotsGameMain::I() { return RunState<Handle<SlotsGameMain>>(); }

void SlotsGameMain::Describe(Properties& properties) { properties("MachineId", MachineId); }

void SlotsGameMain::OnAwake() { RunState<Handle<SlotsGameMain>>() = this; }

void SlotsGameMain::InitGameMain() {
  CreateMachine();
  GameMainState = SGMState::ReadingSpin;
  // CreateMachine() does nothing unless overridden, so there may be no machine here.
  const KeyValueSheet* const configs = Machine ? &Machine->MachineConfigs : nullptr;
  LineBetList = ExcelReaderExtention::GetMultiple<std::vector<std::int64_t>>(configs, "BetList");
}

void SlotsGameMain::InitLineBets(std::int64_t playerChips, int lineCount) {
  if (LineBetList.empty()) return;
  // With 50000 chips and 20 lines this wants 25 a line; from bets of 10, 20 and 50 the nearest is
  // 20, index 1. No lines give 0, and so the first bet.
  const std::int64_t wanted = lineCount == 0 ? 0 : playerChips / (lineCount * kAffordableSpins);
  // Takes the first bet as the lowest and the last as the highest, so the list must ascend.
  const std::int64_t target = std::max(LineBetList.front(), std::min(wanted, LineBetList.back()));
  const auto distance = [target](std::int64_t bet) { return static_cast<float>(std::abs(bet - target)); };
  LineBetIndex = static_cast<int>(std::ranges::min_element(LineBetList, {}, distance) - LineBetList.begin());
  MessageManger::SendMessage(SGMEvent::BetChange, OldAndNew<int>{-1, LineBetIndex});
}

std::int64_t SlotsGameMain::GetTotalBetCount() const {
  return LineBetCount() * std::ssize(Machine->Engine->PayLines());
}

void SlotsGameMain::UpdateLineBetIndex(int index) {
  if (index < 0 || index >= std::ssize(LineBetList) || index == LineBetIndex) return;
  // The index changes before the message goes out, so listeners already read the new bet.
  MessageManger::SendMessage(SGMEvent::BetChange, OldAndNew<int>{std::exchange(LineBetIndex, index), index});
}

void SlotsGameMain::UpdateSpinType(SlotSpinType spinType, int count) {
  if (spinType == SlotSpinType::Free) FreeSpinCount = count;
  // Sent even when the type stays the same, for instance when a new free spin count is set.
  MessageManger::SendMessage(SGMEvent::SpinTypeChange,
                             OldAndNew<SlotSpinType>{std::exchange(SpinType, spinType), spinType});
}

void SlotsGameMain::StartAutoSpin(int count) {
  AutoSpinCount = count;
  IsAutoSpin = true;
}

void SlotsGameMain::StopAutoSpin(bool isClearnCount) {
  if (isClearnCount) AutoSpinCount = 0;
  IsAutoSpin = false;
}

void SlotsGameMain::StartAutoSpin(const SpinInput& input, int count) {
  StartAutoSpin(count);
  MessageManger::SendMessage(SGMEvent::AutoSpinGroupStart);
  if (GameMainState == SGMState::ReadingSpin) Spin(input);
}

void SlotsGameMain::StartFreeSpinGroup(const SpinInput& input, int count) {
  UpdateSpinType(SlotSpinType::Free, count);
  MessageManger::SendMessage(SGMEvent::FreeSpinGroupStart);
  if (GameMainState == SGMState::ReadingSpin) Spin(input);
}

void SlotsGameMain::Spin(const SpinInput& input) {
  if (!CheckCanSpin(input)) {
    if (IsAutoSpin) MessageManger::SendMessage(SGMEvent::AutoSpinGroupSuspend);
    return MessageManger::SendMessage(SGMEvent::SpinFail);
  }
  LastSpinInput = input;
  // Set before SpinStart goes out, so that a listener that starts an auto or free group does not
  // start a second spin.
  GameMainState = SGMState::Spining;
  OnSpinStart(input);
  SpinResult = Machine->Spin(input);
  StartRoutine(SpinRoutine());
}

void SlotsGameMain::OnSpinStart(const SpinInput& input) { MessageManger::SendMessage(SGMEvent::SpinStart, input); }

Routine SlotsGameMain::SpinRoutine() {
  co_await SpinReels(SpinResult);
  OnSpinFinish(SpinResult);
  AddSpinFinishTask(SpinResult);
  taskQuence.ExeTask();
}

// Takes the result by value, so that an override's routine holds its own copy while it is
// suspended.
Routine SlotsGameMain::SpinReels(casino::SpinResult) { co_return; }

void SlotsGameMain::OnSpinFinish(const casino::SpinResult& result) {
  MessageManger::SendMessage(SGMEvent::SpinFinish, result);
}

void SlotsGameMain::AddSpinFinishTask(const casino::SpinResult& result) {
  taskQuence.AddTask(Bind(this, &SlotsGameMain::UserSpinTaskFinish));
  GameMainState = SGMState::SpinTask;
  MessageManger::SendMessage(SGMEvent::UserSpinTaskStart, result);
}

void SlotsGameMain::UserSpinTaskFinish() {
  // The game is ready before the message is sent, so a listener may start the next spin at once.
  GameMainState = SGMState::ReadingSpin;
  MessageManger::SendMessage(SGMEvent::UserSpinTaskFinish);
}

void SlotsGameMain::CheckSpinType(const SpinInput& input) {
  // A re-spin uses up neither an auto spin nor a free spin, while an auto spin that is also free
  // counts off both.
  if (input.IsReSpin) return CountDown(ReSpinCount, SGMEvent::ReSpinGroupFinish);
  if (input.IsAuto) CountDown(AutoSpinCount, SGMEvent::AutoSpinGroupFinish);
  if (input.SpinType == SlotSpinType::Free) CountDown(FreeSpinCount, SGMEvent::FreeSpinGroupFinish);
}

}  // namespace casino
