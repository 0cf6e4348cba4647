// Sets the random player on the game, visit after visit, and gathers what it saw and what went wrong. The same options
// give the same run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/driver_options.h"

struct RoamFault {
  std::string text;
  /// When, and under which settings, it first came up, and the last things that the player had done.
  std::vector<std::string> trail;
  int times = 0;
};

struct RoamReport {
  std::string ToJson() const;

  /// Of game time.
  double seconds = 0;
  int visits = 0;
  int rounds = 0;
  int roundsWon = 0;
  /// How often the player set out for the level map, and got there.
  int returnsToMap = 0;
  std::set<std::string> screens;
  std::set<int> levels;
  /// How often each thing was tapped, by its path.
  std::map<std::string, int> taps;
  std::vector<RoamFault> faults;
};

/// Now and then a new player takes over, with other settings and another window. The settings of `options` hold for all
/// of them, and its data folder, when it names one, is the first one's.
RoamReport Roam(const DriverOptions& options, double seconds);
