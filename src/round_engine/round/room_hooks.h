// Everything that a room adds to a round. The engine names no room: it is handed these by the level's SpecialName.
#pragma once

#include <memory>

#include "round_engine/round/round_events.h"

class BingoGameContents;
class ClassicBingoEngine;
class ClassicBingoPanel;

/// A room leaves out what it does not need.
struct RoomHooks {
  // Setting up, in this order.

  /// Once, with the call list drawn and no card made yet.
  void (*init)(ClassicBingoEngine& engine, int panelCount) = nullptr;
  /// Makes a card in place of the usual 5 x 5 one.
  std::unique_ptr<BingoPanel> (*panelCreate)(ClassicBingoEngine& engine, int id) = nullptr;
  /// Before the card has cells.
  void (*initStart)(ClassicBingoPanel& card) = nullptr;
  /// Seeds a card that is to win. Its cells have no numbers yet.
  void (*hasBingo)(ClassicBingoPanel& card) = nullptr;
  /// Seeds a card that is not.
  void (*noBingo)(ClassicBingoPanel& card) = nullptr;
  /// Once the card has its numbers.
  void (*initFinish)(ClassicBingoPanel& card) = nullptr;

  // Playing.

  /// Every called number, on "SpecialBingo" levels only.
  void (*onCallNumber)(ClassicBingoEngine& engine, int number) = nullptr;
  /// The win rule. Runs for every accepted daub and scores by adding to its BingoInfos; it may daub further cells.
  void (*checkBingo)(NodeSelectResult& daub) = nullptr;
  /// Every accepted daub, once the card's state reflects it.
  void (*otherOpration)(NodeSelectResult& daub) = nullptr;
  /// Each card, as ClassicBingoEngine::DoTest begins.
  void (*testStart)(ClassicBingoPanel& card) = nullptr;

  // The life of the round screen.

  void (*awake)(BingoGameContents& level) = nullptr;
  void (*start)(BingoGameContents& level) = nullptr;
  void (*startGame)(BingoGameContents& level) = nullptr;
  void (*gameOver)(BingoGameContents& level, GameOverKind overType) = nullptr;
  void (*onDestroy)(BingoGameContents& level) = nullptr;
};

/// Runs a hook if the room has it.
template <class Hook, class... Args>
void RunHook(Hook hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}
