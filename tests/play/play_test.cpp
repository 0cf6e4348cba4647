#include "play/play_test.h"

#include <cstdlib>

#include "core/helpers/string_helper.h"
#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"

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

void PlayTest::DamageLayout(const std::string& address, const std::string& text) const {
  const TemporaryFolder scratch;
  const std::filesystem::path files = scratch.Path() / "files";
  FileHelper::WriteAllBytes(files / "bundle.folders", std::filesystem::path(address).parent_path().string() + '\n');
  if (!text.empty()) FileHelper::WriteAllBytes(files / (address + ".xml"), text);
  const std::string bundle = StringHelper::ToLower(StringHelper::Replace(address, "/", "_")) + ".bundle";
  CompressHelper::ZipCommpressFile(files, DataFolder() / "GameRes" / bundle, /*passWord=*/"", /*level=*/0);
}
