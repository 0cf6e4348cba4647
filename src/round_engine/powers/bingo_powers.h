// The power charger. Daubs charge one of the player's powers; firing it spends one from the stock; after a cool-down
// the next is picked. It reports every change, and its cool-down ends with it.
#pragma once

#include <optional>
#include <vector>

#include "core/lifetime.h"
#include "core/signal.h"
#include "defs/tools_item.h"
#include "round_engine/powers/power_state.h"

class BingoPowers : public Tracked {
 public:
  /// As a step: the usual ChargeStep.
  static constexpr int kDefaultStep = -1;

  BingoPowers();

  PowerState NowState() const { return nowState_; }
  /// The power being charged; of kind None when there is none.
  const ToolsItem& NowUseType() const { return nowUseType_; }
  int NowCharge() const { return nowCharge_; }
  int ChargeFullNeed() const { return chargeFullNeed_; }
  bool IsFull() const { return nowCharge_ >= chargeFullNeed_; }
  /// Whether this charge has been spent.
  bool NowIsUse() const { return nowIsUse_; }
  PowerCoolType CoolType() const { return coolType_; }

  /// Picks a power and starts charging it from nothing.
  virtual void InitNowUsePower();
  /// True when this step filled the charge. Outside Charging it is lost.
  virtual bool DoCharge(int step = kDefaultStep);
  /// Spends one of `item`, or of the charged power. False when the charge is already spent or the stock is empty.
  virtual bool UsePower(const std::optional<ToolsItem>& item = {});
  /// Does nothing while a cool-down is running.
  virtual void StartCool();
  virtual void ChangeState(PowerState state);
  virtual void ChangeCoolType(PowerCoolType type) { coolType_ = type; }

  static constexpr float CoolTime = 6;       ///< Seconds.
  static constexpr float RapidCoolTime = 3;  ///< Seconds.
  static constexpr int ChargeStep = 1;

  /// Every frame of a cool-down, with the share of it that has passed.
  Signal<float> OnCoolUpdate;
  /// The old charge and the new.
  Signal<int, int> OnChargeUpdate;
  /// The old state and the new.
  Signal<PowerState, PowerState> OnStateUpdate;

 protected:
  /// Picks no power yet: the subclass calls InitNowUsePower once it is whole.
  explicit BingoPowers(int chargeFullNeed) : chargeFullNeed_(chargeFullNeed) {}

  /// The powers to pick from: those in stock.
  virtual std::vector<ToolsItem> GetCanUsePowers() const;
  virtual void DoCoolFinish() { InitNowUsePower(); }
  /// Starts charging a random one of `candidates`.
  void ChargeOneOf(std::vector<ToolsItem> candidates);

 private:
  bool CoolFrame(float elapsed, int frame);

  PowerState nowState_ = PowerState::None;
  ToolsItem nowUseType_{ItemType::None};
  PowerCoolType coolType_ = PowerCoolType::Normal;
  int nowCharge_ = 0;
  int chargeFullNeed_ = 4;
  bool nowIsUse_ = false;
};
