// A wealthy player with every level open, who goes from screen to screen by real taps and plays six cards at a time.
#pragma once

#include <string>

#include "drive/driver.h"

class Player {
 public:
  static constexpr int kLevelCount = 30;

  enum class Pace {
    /// The numbers come as the game calls them.
    Natural,
    /// They come several times a second.
    Hurried,
  };

  /// Starts the game, with the tutorial skipped.
  Player();

  Driver& Game() { return game_; }
  /// "map", "level 3" or the like: where the player is, or is going.
  const std::string& Place() const { return place_; }

  /// From the splash to the map.
  void Arrive();
  /// From the map to each screen that it leads to, and back.
  void LookAround();
  /// From the map through the bet screen and the count-in.
  void StartRound(int level);
  /// Has the numbers daubed and uses each power, until the round is over.
  void PlayRound(Pace pace);
  /// From the end of a round through its summary to the map.
  void ReturnToMap();

  void PlayLevel(int level, Pace pace);

 private:
  void Settle(const std::string& path);
  void Visit(const std::string& button);
  /// Closes whatever has opened over the map.
  void CloseDialogs();

  Driver game_;
  std::string place_ = "start";
};
