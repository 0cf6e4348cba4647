#include "play/play_test.h"

#include <cstdlib>

Driver& PlayTest::Start(DriverOptions options) {
  Stop();
  if (const char* size = std::getenv("BINGO_WINDOW")) {
    DriverCommandLine commandLine{.options = options};
    commandLine.Read(std::vector<std::string>{"--size", size});
    options = commandLine.options;
  }
  if (options.data.empty()) options.data = DataFolder();
  options.settings.insert(options.settings.begin(), "logLevel=Warning");
  return driver_.emplace(options);
}

Driver& PlayTest::StartAtMap(DriverOptions options) {
  options.settings.insert(options.settings.begin(), "jumpGreenTourguide=true");
  Start(std::move(options)).PassLoading();
  return Game();
}

void PlayTest::Stop() {
  if (!driver_) return;
  driver_->Quit();
  for (const std::string& problem : driver_->Problems()) ADD_FAILURE() << "logged " << problem;
  driver_.reset();
}
