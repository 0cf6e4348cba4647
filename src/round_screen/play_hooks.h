// The play layer's calls to the lobby. The game's wiring fills them in.
#pragma once

#include "core/callback.h"

struct BingoGridNode;

enum class StoreTab { Coins = 0, Gems = 1, Powers = 2 };

struct PlayHooks {
  static PlayHooks& I();

  Callback<StoreTab> showStore;
  // The pointer of the guided first round: bring it up at a cell, and bring it back at the next one.
  Callback<BingoGridNode&> showArrowAndButton;
  Callback<BingoGridNode&> contiuneTouristGuide;
};
