// The fixture of the tests that go through the level map and the bet screen.
#pragma once

#include <string>

#include "data/player/player_game_data.h"
#include "play/round/round_play_test.h"

class LobbyTest : public RoundPlayTest {
 protected:
  /// Long enough for clouds to part and for the map's start tasks to run.
  static constexpr double kSettleSeconds = 2;

  /// From the map to a bet screen with nothing over it.
  void OpenBet(int level = 1) {
    Game().Tap("Level" + std::to_string(level));
    Arrive("BetSelectUI");
    if (Game().Has("BingoRuler")) Dismiss("BingoRuler", "Page1/Close");
  }

  /// From the bet screen to a new map.
  void CloseBet() {
    Game().Tap("BetSelectUI/Content/Close");
    Arrive("LevelMapUI");
  }

  /// Has the game build the map anew, as it does after every round.
  void ReopenMap() {
    OpenBet();
    CloseBet();
  }

  void Arrive(const std::string& path) {
    Game().Wait(path);
    Game().Step(kSettleSeconds);
  }

  void Dismiss(const std::string& screen, const std::string& button) {
    Game().Tap(screen + "/**/" + button);
    Game().WaitGone(screen);
  }

  void DoubleTap(const std::string& path) {
    const Vec2 point = Game().Center(path);
    Game().Tap(path);
    Game().Tap(point);
  }

  static std::int64_t Gems() { return PlayerGD::r().DiamonCount; }
  std::string GemsShown() { return Game().Text("TopBar/Diamond/Value"); }
};
