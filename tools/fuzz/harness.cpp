/*
 * Holds libFuzzer's two entry points: one writes the seeds when the process starts, the other
 * tries a single input. Both go through InFreshRun(), which sets the same random seed and date
 * before the action, so that a finding can be replayed, and shuts the scene down after it. Seeds()
 * and Fuzz() come from the fuzzer that is linked in.
 */
#include "fuzz/harness.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/helpers/random_helper.h"
#include "core/run_state.h"
#include "core/time/wall_clock.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestSeedBytes = 16 << 10;

void InFreshRun(const auto& action) {
  Log::SetEcho(false);
  RandomHelper::Seed(1);
  WallClock::Pin(DateTime(2026, 3, 4));
  action();
  Scene::Shutdown();
  EndRun();
}

}  // namespace

// Aborts rather than throws, because an exception could be caught on its way out and the finding
// lost.
void Require(bool holds, std::string_view promise) {
  if (holds) return;
  std::cerr << "Broken promise: " << promise << '\n';
  std::abort();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> ShippedFiles(std::string_view extension) {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folders::Shipped())) {
    if (entry.path().extension() == extension && entry.file_size() <= kLargestSeedBytes) {
      files.push_back(Files::Read(entry).value());
    }
  }
  return files;
}

/// When the last argument is a corpus folder, the seeds are put into it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Without arguments this is the program's own path, which is no folder, so no seeds are written.
  const fs::path corpus = (*argv)[*argc - 1];
  if (!fs::is_directory(corpus)) return 0;
  InFreshRun([&] {
    for (int number = 0; const std::string& seed : Seeds())
      WriteFile(corpus / ("seed-" + std::to_string(++number)), seed);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  InFreshRun([&] { Fuzz({data, size}); });
  return 0;
}
