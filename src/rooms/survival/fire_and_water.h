// FireAndWater: a duel. Each tap or auto-daub costs the opponent a life, and each call that misses the card costs the
// player one. A daub has struck the opponent when ProgressOf(daub).gained is not 0.
#pragma once

#include "rooms/rules/collect_rule.h"
#include "round_engine/round/room_hooks.h"

namespace rooms {

/// Each fighter's at the start.
inline constexpr int kDuelLives = 12;

int PlayerLives(const BingoPanel& card);
int OpponentLives(const BingoPanel& card);

enum class OpponentTurn {
  Waits,
  Strikes,
  Wins,  ///< Strikes for the last time: the card is lost, and its view has to send BingoFail.
};

/// The view plays it for each called number, before any daub of that number.
OpponentTurn LetOpponentStrike(BingoPanel& card, int number);

RoomHooks FireAndWater();

}  // namespace rooms
