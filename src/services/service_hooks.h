// The services' calls to the screens that are built on them. The game's wiring fills them in.
#pragma once

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/run_state.h"
#include "defs/project_message.h"
#include "defs/tools_item.h"

class IAPGoods;

struct RewardNotice {
  std::string title;
  std::string text;
  std::vector<ToolsItem> rewards;
  Callback<> onClose;
};

struct MessageNotice {
  std::string title;
  std::string text;
  Callback<> onClose;
};

struct ServiceHooks {
  static ServiceHooks& I() { return RunState<ServiceHooks>(); }

  /// Opens the reward popup for something that has been granted already.
  Callback<const RewardNotice&> showReward;
  /// Tells the player something, with one button to close it.
  Callback<const MessageNotice&> showMessage;
  /// Runs the top bar's coin count from the old amount to the new, if there is a top bar.
  Callback<CountChange> countCoins;
  /// Shows, in the power-up shop, a pack that has been paid for and granted.
  Callback<const IAPGoods&> showBoughtPowers;
  /// Draws the clouds over the screen, and calls back once they cover it.
  Callback<Callback<>> coverScreen;
  Callback<> uncoverScreen;
};
