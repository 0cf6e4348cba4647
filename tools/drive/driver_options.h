// How a driven run of the game is set up, and the command line that says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/render/screen.h"

struct DriverOptions {
  /// The persistent data folder; empty for a fresh temporary one.
  std::filesystem::path data;
  /// A folder that stands for the files that came with the game; empty for those beside the program.
  std::filesystem::path shipped;
  std::uint32_t seed = 1;
  PixelSize size = Screen::kDesignSize;
  /// The local time at which the run starts.
  std::string clock = "2026-03-04T12:00:00";
  /// Overrides of the game's settings, each "NAME=VALUE".
  std::vector<std::string> settings;
  /// The address of a layout to show on a bare canvas, in place of the game.
  std::string layout;
};

struct DriverCommandLine {
  /// Reads `arguments` on top of what is set already. Throws std::invalid_argument for one that it cannot use.
  void Read(std::span<const std::string> arguments);

  DriverOptions options;
  std::filesystem::path script;
  /// Whether a logged warning or error fails the run.
  bool isStrict = false;
  /// The game time for which a random player plays; 0 to take commands.
  int roamSeconds = 0;
  bool wantsHelp = false;
};
