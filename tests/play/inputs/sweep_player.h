// The player whom the sweep of outside input starts on: a data folder with progress of their own, and what a sound
// start on it keeps. Starts run through bingo-drive in a process of their own, under a bound on their address space.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/device/temporary_folder.h"
#include "play/inputs/child_start.h"

namespace Inputs {

inline constexpr char kSave[] = "GameData/AccountData/Guest/gameData.gb";
inline constexpr char kStoredSettings[] = "stored_settings.json";

/// Records by name, and their fields by name as JSON texts.
using Records = std::map<std::string, std::map<std::string, std::string>>;

/// Starts the game on `data` with `arguments`, plays until the map is up and a second beyond, and for a plug-in's
/// answer hands it that and plays a second more. Working files go to `folder`.
ChildRun StartOn(const std::filesystem::path& folder, const std::filesystem::path& data,
                 std::vector<std::string> arguments, const std::string& pluginAnswer = {});

/// The save's records, and the stored settings as one more, as a finished run left them. Throws where one of them
/// does not read.
Records SavedRecords(const std::filesystem::path& data);
Records::mapped_type StoredSettings(const std::filesystem::path& data);

class Player {
 public:
  /// Started with the settings, as `--set` takes them, that every start on them has.
  explicit Player(const std::vector<std::string>& settings);

  std::filesystem::path Data() const { return scratch_.Path() / "data"; }
  void CopyTo(const std::filesystem::path& folder) const;
  /// What a start keeps of the records: the fields that a start writes anew are empty.
  const Records& Kept() const { return kept_; }
  /// How long a sound start took.
  double StartSeconds() const { return startSeconds_; }

 private:
  TemporaryFolder scratch_;
  std::vector<std::string> arguments_;
  Records kept_;
  double startSeconds_ = 0;
};

}  // namespace Inputs
