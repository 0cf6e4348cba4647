// The fixture of the tests that play the real game through the driver.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/device/temporary_folder.h"

/// The game time to wait for a dropped picture, which is read off the main thread on real time while the driver's
/// frames cost next to none.
inline constexpr double kPhotoSeconds = 3600;

/// Runs at logLevel=Warning, and fails the test on any warning or error that Driver::Allow() has not declared.
class PlayTest : public testing::Test {
 protected:
  ~PlayTest() override { Stop(); }

  /// Starts the game, after quitting a running one. All runs of a test share one data folder, so this also restarts.
  Driver& Start(DriverOptions options = {});
  /// Starts the game with the tutorial skipped, unless `options` say otherwise, and plays on until loading is over.
  Driver& StartAtMap(DriverOptions options = {});
  void Stop();

  /// A copy of the shipped files, each a link to the real one, in which the file at `path` reads `bytes`, or is
  /// missing when there are none. Runs started with it as DriverOptions::shipped use it. It quits a running game
  /// first, whose shipped files may be an earlier copy.
  std::filesystem::path DamageShipped(const std::filesystem::path& path, const std::optional<std::string>& bytes);
  /// Installs, as if downloaded, the bundle `bundle` of the folder of `path`, in which that file reads `bytes`, or is
  /// missing when there are none, and which holds nothing else. Runs with isBundleModel=true then use it.
  void DamageDownload(const std::filesystem::path& path, const std::optional<std::string>& bytes,
                      const std::string& bundle);

  bool IsStarted() const { return driver_.has_value(); }
  Driver& Game() { return driver_.value(); }
  const std::filesystem::path& DataFolder() const { return data_.Path(); }

 private:
  TemporaryFolder data_;
  TemporaryFolder scratch_;
  std::optional<Driver> driver_;
};
