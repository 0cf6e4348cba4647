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

  /// Installs, as if downloaded, a copy of the bundle of the screen at `address` in which its layout reads `text`, or
  /// is missing when that is empty. Runs with isBundleModel=true then use it.
  void DamageLayout(const std::string& address, const std::string& text) const;

  bool IsStarted() const { return driver_.has_value(); }
  Driver& Game() { return driver_.value(); }
  const std::filesystem::path& DataFolder() const { return data_.Path(); }

 private:
  TemporaryFolder data_;
  std::optional<Driver> driver_;
};
