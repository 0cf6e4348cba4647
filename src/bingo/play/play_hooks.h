// The play layer's calls to the lobby. The game's wiring fills them in.
#pragma once

#include "core/callback.h"

struct BingoGridNode;

struct PlayHooks {
  static PlayHooks& I();

  // The pointer of the guided first round: bring it up at a cell, and bring it back at the next one.
  Callback<BingoGridNode&> showArrowAndButton;
  Callback<BingoGridNode&> contiuneTouristGuide;
};
