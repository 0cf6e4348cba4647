/*
 * Runs the game for a test and prepares damaged copies of its files. Start and DamageShipped both
 * go through Stop first, and Stop is where logged problems turn into test failures.
 */
#include "play/play_test.h"

#include <cstdlib>

#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"

namespace fs = std::filesystem;

Driver& PlayTest::Start(DriverOptions options) {
  Stop();
  if (const char* size = std::getenv("BINGO_WINDOW")) {
    DriverCommandLine commandLine{.options = options};
    commandLine.Read(std::vector<std::string>{"--size", size});
    options = commandLine.options;
  }
  if (options.data.empty()) options.data = DataFolder();
  // Goes in front, so that a setting of the same name from the caller comes later and wins.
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
  // Read after Quit, to include what is logged while quitting, and before reset, which destroys
  // the driver.
  for (const std::string& problem : driver_->Problems()) ADD_FAILURE() << "logged " << problem;
  driver_.reset();
}

fs::path PlayTest::DamageShipped(const fs::path& path, const std::optional<std::string>& bytes) {
  Stop();
  const fs::path copy = scratch_.Path() / "shipped";
  fs::remove_all(copy);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folders::Shipped())) {
    if (!entry.is_regular_file()) continue;
    const fs::path file = copy / fs::relative(entry.path(), Folders::Shipped());
    fs::create_directories(file.parent_path());
    fs::create_symlink(entry.path(), file);
  }
  // The link has to go before the write, which would otherwise follow it and overwrite the real
  // shipped file.
  fs::remove(copy / path);
  if (bytes) FileHelper::WriteAllBytes(copy / path, *bytes);
  return copy;
}

void PlayTest::DamageDownload(const fs::path& path, const std::optional<std::string>& bytes,
                              const std::string& bundle) {
  const fs::path files = scratch_.Path() / "bundle";
  fs::remove_all(files);
  // For a path "A/B/c.txt" this writes the line "A/B".
  FileHelper::WriteAllBytes(files / "bundle.folders", path.parent_path().string() + '\n');
  if (bytes) FileHelper::WriteAllBytes(files / path, *bytes);
  CompressHelper::ZipCommpressFile(files, DataFolder() / "GameRes" / bundle, /*passWord=*/"", /*level=*/0);
}
