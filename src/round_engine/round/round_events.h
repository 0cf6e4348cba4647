// What the engine, the ball caller and the round's views tell each other over the message bus. A handler runs some
// frames after the send, so it sees the engine after the whole daub, call or power use, and perhaps no engine at all.
#pragma once

#include <vector>

#include "round_engine/powers/power_state.h"
#include "round_engine/round/node_select_result.h"

enum class BingoGameState {
  None,
  Init,     ///< The cards are being dealt and shown.
  PlayIng,  ///< Numbers are being called.
  Stop,     ///< Paused.
  GameOver,
};

/// Why a round ended.
enum class GameOverKind {
  GO_TimeOver = 0,
  GO_Player = 1,   ///< The end button.
  GO_NoPanel = 2,  ///< No card can be played any more.
  GO_Rocket = GO_NoPanel,
  GO_ForceQuit = 5,
};

namespace BCCDAF {
using enum GameOverKind;
}

/// Each comment begins with the payload's type; an event without one carries nothing.
enum class BingoGameEvent {
  StartCallNumber = 0,
  CallNumber = 1,  ///< int: the number.
  CallNumberFinish = 2,
  CallNumberSpeechChange = 3,
  CallNumberTimeUpate = 4,  ///< int: seconds left of the closing countdown.
  CallNumberTimeFinish = 5,
  AddCallNumber = 6,         ///< int: balls added.
  SelectNode = 7,            ///< A card view's daub request, whose type the views declare.
  SelectRightNode = 8,       ///< DaubResult.
  SelectNodeTaskFinish = 9,  ///< DaubResult, once the view has shown all of it.
  SelectErrorNode = 10,      ///< DaubResult.
  UsePowers = 11,            ///< UsePowerParm.
  PowerChargeUpdate = 12,    ///< ChargeChange.
  PowerStateChange = 13,     ///< PowerStateChange.
  GetBingo = 14,
  BingoFail = 15,            ///< A handle to the view of the card that failed.
  GameMainStateChange = 16,  ///< BingoGameState: the state that was left.
  IsAutoSelectChange = 17,   ///< bool.
  GameOver = 18,             ///< GameOverKind.
  PageChange = 19,           ///< int: the page, from 1.
  JackpotCountChange = 20,
  RuleFinish = 21,
  PerCardBetChange = 22,
  BounsPoolUpdate = 23,
  CollectBounsPool = 24,
};

struct ChargeChange {
  int before;
  int now;
};

struct PowerStateChange {
  PowerState before;
  PowerState now;
};

/// One use of a power.
struct UsePowerParm {
  ToolsItem Item;
  /// The cells that it daubed, or that it put its item on.
  std::vector<Handle<BingoNode>> Nodes;
  /// For a daubing power, the accepted daub of each of Nodes, in the same order.
  std::vector<DaubResult> UsePowerResults;
};
