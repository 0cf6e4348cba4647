// What the account store needs from later layers: a way to tell the player about the saving of their progress. The
// shell fills it in.
#pragma once

#include "core/callback.h"
#include "core/run_state.h"

enum class SaveNotice {
  /// The save could not be read, and the account starts afresh.
  Lost,
  /// Part of the save could not be read from either copy, and that part starts afresh.
  PartLost,
  /// Writes have been failing for a while: nothing new is being kept.
  Failing,
  /// A write has succeeded again after the player was told of failing ones.
  Working,
};

struct StoreHooks {
  static StoreHooks& I() { return RunState<StoreHooks>(); }

  Callback<SaveNotice> tell;
};
