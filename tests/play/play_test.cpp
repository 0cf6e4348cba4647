#include "play/play_test.h"

Driver& PlayTest::Start(DriverOptions options) {
  Stop();
  if (options.data.empty()) options.data = DataFolder();
  options.settings.insert(options.settings.begin(), "logLevel=Warning");
  return driver_.emplace(options);
}

void PlayTest::Stop() {
  if (!driver_) return;
  driver_->Quit();
  for (const std::string& problem : driver_->Problems()) ADD_FAILURE() << "logged " << problem;
  driver_.reset();
}
