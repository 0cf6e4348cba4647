// Watches raw input for single and double presses of the back key, and for the player going idle and coming back.
#pragma once

#include <memory>
#include <vector>

#include "core/signal.h"
#include "framework/services/service.h"

class PlayerInputManager : public SingleObject<PlayerInputManager> {
 public:
  /// Called with (true, false) when the player has gone idle, and with (false, true) at the next input.
  using NoInputAction = Callback<bool /*noInput*/, bool /*reInput*/>;

  /// Nothing to do: reaching it through I() has made the service.
  void Init() {}

  /// Watches for `outTime` seconds without input, again and again until removed.
  void CheckNoInput(float outTime, NoInputAction action);
  /// Removes the oldest watch of `action`.
  void RemoveNoInput(const NoInputAction& action);

  /// A single press of the back key, told once it is too late for a second one. Neither press is told while a dialog
  /// takes the key for its close button (BackKey).
  Signal<> onAnglePress;
  Signal<> onDoublePrss;
  bool canUseEscapeBack = true;
  /// In seconds.
  float doublePressInterval = 0.2f;

 protected:
  void OnUpdate() override;

 private:
  enum class WaitType { None, WaitReInput, WaitNoInput };

  struct WaitItem {
    WaitType type;
    double lastInputTime;
    float noInputOutTime;
    NoInputAction action;
  };

  static void UpdateWatch(WaitItem& item, bool hasInput);
  void UpdateBackKey();

  double lastPressEscape_ = 0;
  bool isWaitEscape_ = false;
  std::vector<std::shared_ptr<WaitItem>> waitItems_;
};
