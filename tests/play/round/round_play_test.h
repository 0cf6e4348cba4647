// The fixture of the tests that play rounds on the real round screen, by real taps:
//
//   StartRound({.level = 4, .cards = 2, .targets = {1, 0}});
//   PlayOut();
//   EXPECT_EQ(Bingos(), (std::vector{1, 0}));
//   LeaveRound();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/play_test.h"
#include "round_engine/round/classic_bingo_engine.h"

class VesperQuillContentCtrl;

struct RoundSetup {
  int level = 1;
  int cards = 2;
  /// Gems per card. They are not taken from the player.
  int bet = 1;
  /// The bingos that each card is seeded to reach, the last figure for any further cards. Empty leaves it to the level.
  std::vector<int> targets;
};

class RoundPlayTest : public PlayTest {
 protected:
  /// Opens the round screen straight from the map, starting the game first if the test has not.
  void OpenRound(const RoundSetup& setup);
  /// The same, and then sits through the count-in.
  void StartRound(const RoundSetup& setup);

  /// Taps every called number that is still open on a card in play, turning pages as needed. With auto-daub on it
  /// leaves them to that.
  void DaubCalled();
  /// Daubs the numbers as they come until `isDone`.
  void PlayUntil(const std::function<bool()>& isDone);
  /// Plays until the round is over, and presses End if the balls run out first.
  void PlayOut();
  /// Has all remaining numbers called within seconds, daubs none, and waits for the end button.
  void SkipToEndState();
  /// Waits until the round screen has given way to the next one.
  void LeaveRound();

  void TapCell(const BingoNode& cell);
  /// Taps a part of the tool bar in use.
  void TapBar(const std::string& path);
  /// The path of a part of the tool bar in use.
  static std::string Bar(const std::string& path);
  /// Such as "Card1/**/Cell7".
  static std::string CellPath(const BingoNode& cell);

  static VesperQuillContentCtrl& Round();
  /// Of the latest round, also after its screen has closed.
  static ClassicBingoEngine& Engine();
  static BingoPanel& Card(int id = 0) { return *Engine().PanelDatas().at(id); }
  /// For each card.
  static std::vector<int> Bingos();
  static bool IsOver() { return Engine().GameState() == BingoGameState::GameOver; }

  /// Saves a picture of the screen when the environment variable BINGO_SHOTS names a folder for them.
  void Shot(const std::string& name);
};
