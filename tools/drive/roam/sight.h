// What the random player can see of the running game. Points are window pixels from the top left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"

/// Something that would take a press at `point`, with nothing in the way.
struct Target {
  std::string path;
  Vec2 point;
};

/// What a restart must keep.
struct Progress {
  bool Covers(const Progress& earlier) const {
    return coins >= earlier.coins && gems >= earlier.gems && cards >= earlier.cards && level >= earlier.level;
  }

  std::int64_t coins = 0;
  std::int64_t gems = 0;
  std::int64_t cards = 0;
  int level = 0;
};

namespace Sight {

std::vector<Target> Targets();
/// The cells on show whose numbers have been called and are not daubed yet.
std::vector<Target> CalledCells();
/// The names of the screens and overlays that are open, a copy for each.
std::vector<std::string> Screens();

/// The level of the round on screen, if there is one.
std::optional<int> RoundLevel();
bool RoundHasBingo();
bool IsRoundPaused();
/// How many numbers have been called in a round that is neither paused nor covered, and so ought to move on by itself.
std::optional<std::size_t> CallsOfFreeRound();
/// How many numbers have been called in a round that is not paused though something hides it, and so ought to be
/// held. The lesson of the first round is left out: it calls only when the player is told to daub.
std::optional<std::size_t> CallsOfHiddenRound();
Progress PlayerProgress();

/// Whether the map is the only main screen, with a level that can be tapped.
bool IsAtMap();
/// Why the game as it stands cannot be right, or "".
std::string Contradiction();

}  // namespace Sight
