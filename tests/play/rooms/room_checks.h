// For each room, what its card must show of the state of play.
#pragma once

#include <string_view>

#include "platform/scene/node.h"
#include "round_engine/cards/bingo_panel.h"

struct RoomCheck {
  std::string_view specialName;
  /// Expects the view's counters and pieces to agree with its card, once the animations have settled.
  void (*expectAgreement)(const Node& view, const BingoPanel& card);
  /// For a room in which a card that is seeded to win can still lose: a seed with which it does not.
  int seed = 1;
  bool needsAutoDaub = false;
};

/// Throws for a room that has none.
const RoomCheck& CheckOf(std::string_view specialName);
