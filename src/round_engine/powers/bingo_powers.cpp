/*
 * Runs the charger as a cycle of states: ChargeOneOf picks a power and enters Charging, DoCharge
 * fills it to PowerUp, and StartCool runs a timer whose end picks again. UsePower only spends
 * stock; it changes no state, so the caller has to start the cool-down.
 */
#include "round_engine/powers/bingo_powers.h"

#include <utility>

#include "core/helpers/random_helper.h"
#include "data/player/pdm.h"
#include "data/player/player_game_data.h"
#include "framework/scheduling/scheduler.h"

BingoPowers::BingoPowers() { BingoPowers::InitNowUsePower(); }

void BingoPowers::InitNowUsePower() { ChargeOneOf(GetCanUsePowers()); }

std::vector<ToolsItem> BingoPowers::GetCanUsePowers() const {
  std::vector<ToolsItem> powers;
  for (const auto& stock : PlayerGD::r().PowerData) {
    if (stock.Count > 0) powers.push_back(stock);
  }
  return powers;
}

// The charge and the spent flag are reset before ChangeState, so its listeners already see the new
// power.
void BingoPowers::ChargeOneOf(std::vector<ToolsItem> candidates) {
  nowCharge_ = 0;
  nowIsUse_ = false;
  if (candidates.empty()) {
    nowUseType_ = {ItemType::None};
    ChangeState(PowerState::NoPower);
    return;
  }
  nowUseType_ = {RandomHelper::RandomGet(candidates).Type, 1};
  ChangeState(PowerState::Charging);
}

bool BingoPowers::DoCharge(int step) {
  if (nowState_ != PowerState::Charging) return false;
  const int old = nowCharge_;
  nowCharge_ += step == kDefaultStep ? ChargeStep : step;
  OnChargeUpdate(old, nowCharge_);
  if (!IsFull()) return false;
  ChangeState(PowerState::PowerUp);
  return true;
}

bool BingoPowers::UsePower(const std::optional<ToolsItem>& item) {
  if (nowIsUse_) return false;
  const CountChange stock = PDM::ChangePower(ToolsItem{item.value_or(nowUseType_).Type, -1}, /*isBroadcaset=*/true);
  nowIsUse_ = stock.A != stock.B;
  return nowIsUse_;
}

void BingoPowers::StartCool() {
  if (nowState_ == PowerState::Cooling) return;
  ChangeState(PowerState::Cooling);
  SchudleManger::I().PerFrame({this, &BingoPowers::CoolFrame});
}

bool BingoPowers::CoolFrame(float elapsed, int /*frame*/) {
  // Looked up every frame, so a change of type acts at once: switched to Rapid at 4 seconds, the
  // share is 4 / 3 and the cool-down ends on that frame.
  const float length = coolType_ == PowerCoolType::Rapid ? RapidCoolTime : CoolTime;
  OnCoolUpdate(elapsed / length);
  if (elapsed <= length) return true;
  DoCoolFinish();
  return false;
}

// The new state is stored before the listeners run.
void BingoPowers::ChangeState(PowerState state) { OnStateUpdate(std::exchange(nowState_, state), state); }
